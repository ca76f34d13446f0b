/*
 * Runs a touchable armature through three movements: the idle loops, a hover plays the wind-up
 * once, and the armature's COMPLETE event starts the spinning loop. A touch that leaves the button
 * or ends elsewhere brings the idle back. A tap puts up the loading overlay, loads the armature
 * package if need be, and takes the overlay down by timer.
 */
#include "meta/lottery/ArmatureLottery.h"

#include "app/AssetsManager.h"
#include "app/MainValue.h"
#include "app/load/LoadingManager.h"
#include "data/tables/LotteryKit.h"
#include "ftue/FtueManager.h"
#include "online/net/MsgSender.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Timers.h"
#include "runtime/display/TouchEvent.h"

namespace meta {
namespace {

using app::AssetsManager;
using app::LoadingManager;

constexpr std::string_view kIdle = "1";
constexpr std::string_view kWindUp = "2";
constexpr std::string_view kSpinning = "3";
constexpr double kIdleSeconds = 1.5;

constexpr double kLeft = 25;
constexpr double kBelowScreen = 90;

/// The package that holds the lottery's armatures.
constexpr std::string_view kPackage = "outgame2";
constexpr double kOverlaySeconds = 5;
constexpr double kOverlayAfterLoadSeconds = 4;

// The overlay must go even when the button has gone first, so the application owns the call.
void hideOverlayAfter(double seconds) {
    rt::delayedCall(nullptr, seconds, [] { LoadingManager::getInstance().removeGameLoading(); });
}

}  // namespace

ArmatureLottery::ArmatureLottery() : armature_(AssetsManager::getInstance().creatArmature("LotteryBar")) {
    // Without an armature no listener is added, so the touch handlers can use armature_ unchecked.
    if (!armature_) return;
    addChild(armature_->display());
    // Placed after the child is added, since height() measures the content. With a visible height
    // of 960 and a button height of 200, y is 960 - 200 + 90 = 850.
    setPosition(kLeft, app::mainValue().visibleHeight() - height() + kBelowScreen);
    idle();
    armature_->addEventListener(rt::Event::COMPLETE, this,
                                [this] { armature_->play(kSpinning, {.plays = rt::Playback::kLoop}); });
    addEventListener(rt::TouchEvent::TOUCH, this, &ArmatureLottery::onTouch);
}

// The touch listener goes first, because onTouch and idle would otherwise reach an armature_ that
// is already null.
void ArmatureLottery::GC() {
    removeEventListener(rt::TouchEvent::TOUCH, this);
    AssetsManager::getInstance().clearArmature(std::exchange(armature_, nullptr));
}

void ArmatureLottery::idle() {
    armature_->play(kIdle, {.fadeIn = 0, .duration = kIdleSeconds, .plays = rt::Playback::kLoop});
}

void ArmatureLottery::onTouch(rt::TouchEvent& event) {
    const rt::Touch* touch = event.getTouch(this);
    if (!touch) return idle();
    if (touch->phase == rt::TouchPhase::Ended) return event.endedOn(this) ? onTap() : idle();
    // The test for the idle keeps further hovers from restarting the wind-up or cutting the
    // spinning short.
    if (touch->phase == rt::TouchPhase::Hover && armature_->movement() == kIdle)
        armature_->play(kWindUp, {.plays = 1});
}

void ArmatureLottery::onTap() {
    ftue::FtueManager::getInstance().removeFtue();
    if (data::LotteryKit::getInstance().getLotteryAllow()) online::MsgSender::sendCheckLottery();
    LoadingManager::getInstance().addGameLoading();

    AssetsManager& assets = AssetsManager::getInstance();
    if (assets.isLoaded(kPackage)) return hideOverlayAfter(kOverlaySeconds);
    assets.purgeQueue();
    assets.enqueue("assets/" + std::string(kPackage));
    assets.loadQueue(&assets, [](double ratio) {
        if (ratio == 1) hideOverlayAfter(kOverlayAfterLoadSeconds);
    });
}

}  // namespace meta
