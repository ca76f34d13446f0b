/*
 * Holds the shared map sprite and, above it, one replaceable lottery button.
 */
#include "meta/map/BottomBar.h"

#include "meta/map/MapUI.h"
#include "runtime/core/Scope.h"
#include "toolkit/Ui.h"

namespace meta {

BottomBar& BottomBar::getInstance() {
    return rt::scoped<BottomBar>();
}

void BottomBar::setData(bool /*isFirstLogin*/) {
    // Index 0 keeps the map beneath a lottery button that was added earlier.
    addChildAt(rt::share(&MapUI::getInstance()), 0)->setData();
}

void BottomBar::setLotteryButton(rt::Ptr<rt::Node> button) {
    toolkit::ui::release(lotteryButton_);
    lotteryButton_ = addChild(std::move(button));
}

void BottomBar::GC() {
    removeChild(&MapUI::getInstance());
    toolkit::ui::release(lotteryButton_);
}

}  // namespace meta
