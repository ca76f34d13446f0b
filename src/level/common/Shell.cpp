/*
 * Gives the level's displays short calls to the sound, panel, top bar and tutorial singletons, so
 * that they need not know those managers. It keeps no state of its own.
 */
#include "level/common/Shell.h"

#include <algorithm>

#include "app/MainValue.h"
#include "app/ui/PanelManager.h"
#include "data/levels/MapData.h"
#include "ftue/FtueManager.h"
#include "meta/topbar/TopBar.h"
#include "shop/gems/BuyGemsPanel.h"

namespace level {

void playSound(Sound::Effect effect) {
    Sound::getInstance().playSoundEffect(effect);
}

int runningLevel() {
    return app::mainValue().SELECTED_LEVEL();
}

// With 20 levels to a region, levels 20 and 40 would qualify and 21 would not.
bool endsRegion(int level) {
    return level % data::MapData::kLevelsPerRegion == 0;
}

void setTopBarTouchable(bool touchable) {
    meta::TopBar::getInstanse().setTouchable(touchable);
}

void openGemShop(rt::Callback onClosed) {
    auto& panels = app::PanelManager::getInstance();
    // A shop that was opened while the last turn ran would not take the callback.
    panels.removePanel(&shop::BuyGemsPanel::getInstance(), false);
    panels.addBuyGemsPanel(std::move(onClosed));
}

int showingStep() {
    const auto& tutorial = ftue::FtueManager::getInstance();
    return tutorial.hasFTUE() ? tutorial.getCurrentFtueId() : 0;
}

// Ends whatever step is showing, so callers check showingStep or the level first.
void endShowingStep() {
    ftue::FtueManager::getInstance().removeFtue();
}

// Level and step must both match. With {7, 10} in the list, step 10 on level 7 is ended, while
// step 11 there is left alone.
void endShowingStep(std::span<const TutorialStep> steps, ftue::Ending ending) {
    const auto isShowing = [](TutorialStep each) {
        return each.level == runningLevel() && each.step == showingStep();
    };
    if (std::ranges::any_of(steps, isShowing)) ftue::FtueManager::getInstance().removeFtue(ending);
}

}  // namespace level
