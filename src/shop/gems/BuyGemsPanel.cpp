/*
 * Builds the gem shop as a grid of pack cells and passes a tap on to the cell, which starts the
 * purchase. initUI discards the old contents and keeps the callback for the end. removeComplete
 * takes the window down first and runs that callback last.
 */
#include "shop/gems/BuyGemsPanel.h"

#include <algorithm>

#include "data/tables/ShopKit.h"
#include "runtime/core/Timers.h"
#include "shop/gems/SingleGemesPanel.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr int kMostPacks = 6;
constexpr int kColumns = 2;
constexpr rt::Point kPitch{270, 250};
constexpr double kFirstRowY = 232;
constexpr double kLockSeconds = 1;

}  // namespace

void BuyGemsPanel::initUI(rt::Callback callBack) {
    onClosed_ = std::move(callBack);
    removeChildren(true);
    const auto frame = add<Fwin>(Fwin::BAG_GEM, "补充宝石");
    ui::onTap(frame->getCloseBtn(), this, &BuyGemsPanel::removeSelf);

    const std::vector<int>& ids = data::ShopKit::getShopHasmap().keys();
    // With fewer than six ids there are just fewer cells.
    for (int i = 0; i < std::min<int>(kMostPacks, std::ssize(ids)); ++i) {
        // Cells fill row by row. Index 3 is in row 1, column 1, so it lies 0.5 * 270 = 135 right
        // of the centre, at y 232 + 250 = 482.
        const int row = i / kColumns;
        // Across, the columns are centred on the parchment, which lies left of the frame's middle.
        const auto cell =
            ui::put(this, rt::make<SingleGemesPanel>(ids[i]),
                    frame->contentCenterX() + (i % kColumns - 0.5) * kPitch.x, kFirstRowY + row * kPitch.y);
        // The cell is captured as a bare pointer, so that its tap handler does not itself keep it
        // alive.
        ui::onTap(cell, this, [this, tapped = cell.get()] { buy(*tapped); });
    }
}

void BuyGemsPanel::buy(SingleGemesPanel& cell) {
    // The whole window stops taking touches for a second, so a quick second tap cannot start
    // another purchase, on this cell or another.
    setTouchable(false);
    rt::delayedCall(this, kLockSeconds, [this] { setTouchable(true); });
    cell.onBuy();
}

void BuyGemsPanel::removeComplete() {
    AUI::removeComplete();
    GC();
    // The callback is moved out before it runs, so it runs once, and one that opens the shop again
    // can store a new callback. It comes after GC, which would otherwise clear the newly built
    // shop.
    if (const rt::Callback callback = std::exchange(onClosed_, {})) callback();
}

void BuyGemsPanel::GC() {
    rt::cancelCalls(this);
    removeChildren(true);
    data::ShopKit::resetRate();
}

}  // namespace shop
