/*
 * Shows lives out of the maximum and drives their recovery frame by frame. The countdown itself is
 * held by the user data in whole seconds; this bar only collects frame time in fraction_ and
 * passes on each full second.
 */
#include "meta/topbar/LifeBar.h"

#include <fmt/core.h>

#include "app/Main.h"
#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/player/PlayerAttributeEvent.h"
#include "runtime/display/Stage.h"
#include "toolkit/Ui.h"

namespace meta {
namespace {

using data::PlayerAttributeEvent;

constexpr double kBarX = 15;

// Integer division drops the fraction: 60 frames a second would give 16 ms.
constexpr int kFrameMillis = 1000 / rt::Stage::kFrameRate;
constexpr double kFrameSeconds = kFrameMillis / 1000.0;
/// A longer frame is a stall, and counts as one ordinary frame.
constexpr double kLongestFrameSeconds = 1.5 * kFrameSeconds;
/// The frames of a second may add up to just under 1.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

LifeBar::LifeBar() : CounterBar(toolkit::ICON_LIGHT_YELLOW, kBarX) {
    PlayerAttributeEvent::addEventListener(PlayerAttributeEvent::REFRESH_LIVES, this, &LifeBar::update);
    toolkit::ui::onTap(plusButton(), this, [] { app::PanelManager::getInstance().addLifePanel(); });
    update();
}

void LifeBar::update() {
    setText(fmt::format("{}/{}", data::user().getLife(), data::user().getMaxLives()));
}

void LifeBar::onWorldTimerRunHandler(double seconds) {
    if (!app::Main::instance().getActive()) return;
    data::User& user = data::user();
    const bool running = user.getTimer() != data::kNoRecovery;
    if (user.isLifeFull()) {
        // With lives full and no countdown running, there is nothing to stop.
        if (!running) return;
        user.fullLife();
        fraction_ = 0;
        return;
    }
    // Lives have dropped below the maximum, so a countdown begins.
    if (!running) user.resetTimer();
    if (user.getTimer() > 0) return countDown(seconds);
    user.resetTimer();
    fraction_ = 0;
    user.setLife(1, true);
}

void LifeBar::countDown(double seconds) {
    // With 16 ms frames the limit is 24 ms: a frame of 20 ms counts in full, one of 300 ms counts
    // as 16.
    fraction_ += seconds > kLongestFrameSeconds ? kFrameSeconds : seconds;
    if (fraction_ + kRoundingSlack < 1) return;
    // The remainder is kept, so 1.01 carries 0.01 into the next second.
    fraction_ -= 1;
    data::user().passOneSecond();
}

}  // namespace meta
