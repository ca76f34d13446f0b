/*
 * Shows the level number for a moment, with the tutorial hidden from initUI on and touches locked
 * from active on. Both must be undone on every way out, so removeComplete restores them even if
 * the timer never fired.
 */
#include "shop/intro/VinesPanel.h"

#include <fmt/core.h>

#include "app/MainValue.h"
#include "ftue/FtueManager.h"
#include "runtime/core/Timers.h"
#include "runtime/display/Stage.h"
#include "toolkit/Ui.h"

namespace shop {
namespace {

constexpr double kStaySeconds = 1.2;

}  // namespace

void VinesPanel::initUI() {
    ftue::FtueManager::getInstance().setVisible(false);
    // The base initUI is left out on purpose of layout: this banner has no background or OK
    // button.
    removeChildren(true);
    addChild(toolkit::ui::text("DiJiGuan", fmt::format("第{}关", app::mainValue().SELECTED_LEVEL())));
}

void VinesPanel::active() {
    rt::stage().setTouchable(false);
    DemonstrationPanel::active();
    rt::delayedCall(this, kStaySeconds, [this] { removeFromShowList(); });
}

void VinesPanel::removeFromShowList() {
    unlockStage();
    DemonstrationPanel::removeFromShowList();
}

void VinesPanel::removeComplete() {
    unlockStage();  // the panel layer may have taken the banner away early
    DemonstrationPanel::removeComplete();
    ftue::FtueManager::getInstance().setVisible(true);
}

void VinesPanel::unlockStage() {
    // A call left pending could close a later showing of this same instance. Running this twice in
    // one closing does no harm.
    rt::cancelCalls(this);
    rt::stage().setTouchable(true);
}

}  // namespace shop
