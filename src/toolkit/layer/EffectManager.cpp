/*
 * Flies hearts across the effect layer and paces queued drops, and passes ticks and mouse events
 * on to the effect controller. Constructing it hands this layer and the game scene to that
 * controller. Each drop batch has its own clock, so several batches advance side by side.
 */
#include "toolkit/layer/EffectManager.h"

#include "app/MainValue.h"
#include "app/scene/SceneManager.h"
#include "foundation/UtilHelp.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/layer/EffectController.h"

namespace toolkit {
namespace {

constexpr double kFlightSeconds = 0.5;
constexpr double kLandedScale = 0.9;
constexpr double kSecondsPerDrop = 0.3;

}  // namespace

EffectManager& EffectManager::getInstance() {
    return rt::scoped<EffectManager>();
}

EffectManager::EffectManager() {
    EffectController::getInstance().setBack(*this, app::SceneManager::getInstance());
}

void EffectManager::playFlyHeart(const std::array<double, 4>& path, const rt::Object* owner,
                                 rt::Callback callback, double delay, double endDelay) {
    const double scale = app::mainValue().Game_Scale;
    // The path is in screen pixels, so it is divided by the game scale to get layer units: at
    // scale 2, x 300 becomes 150.
    const auto heart = ui::put(this, ui::icon(ICON_LIGHT_YELLOW), path[0] / scale, path[1] / scale);
    // The heart goes before the callback runs, so the callback finds it already off the layer.
    const rt::Callback leave = [heart = heart.get(), callback = rt::guard(owner, std::move(callback))] {
        heart->removeFromParent(true);
        if (callback) callback();
    };
    // The end delay starts when the flight completes: with a delay of 1 and an end delay of 0.2,
    // the heart leaves after 1 + 0.5 + 0.2 = 1.7 seconds.
    rt::tween(heart, kFlightSeconds)
        .delay(delay)
        .position({path[2] / scale, path[3] / scale})
        .scale(kLandedScale)
        .onComplete(heart.get(),
                    [heart = heart.get(), endDelay, leave] { rt::delayedCall(heart, endDelay, leave); });
}

void EffectManager::dropItem(const Drops& items, int xInMap, int yInMap, bool needOffset) {
    using foundation::UtilHelp;
    auto order = UtilHelp::disorderArray(UtilHelp::generateRandomArray(static_cast<int>(items.size())));
    drops_.push_back({items, std::move(order), xInMap, yInMap, needOffset});
}

void EffectManager::onWorldTimerRunHandler(double seconds) {
    // Finished batches go at the start of a tick, so one whose last item has just come through
    // stays in `queuedDrops` until the next tick. An empty batch goes here without waiting.
    std::erase_if(drops_, [](const DropItemDatas& drop) { return drop.through >= drop.items.size(); });
    for (DropItemDatas& drop : drops_) {
        drop.waited += seconds;
        if (drop.waited <= kSecondsPerDrop) continue;
        // The wait restarts from zero and the excess is lost, so a tick of 1 second lets one item
        // of a batch through, not three.
        drop.waited = 0;
        ++drop.through;
    }
    EffectController::getInstance().onWorldTimerRunHandler(seconds);
}

void EffectManager::onMouseDownHandler(rt::MouseEvent& event) {
    EffectController::getInstance().onMouseDownHandler(event);
}

void EffectManager::onMouseRollOverHandler(rt::MouseEvent& event) {
    EffectController::getInstance().onMouseRollOverHandler(event);
}

void EffectManager::onMouseRollOutHandler(rt::MouseEvent& event) {
    EffectController::getInstance().onMouseRollOutHandler(event);
}

void EffectManager::onMouseUpHandler(rt::MouseEvent& event) {
    EffectController::getInstance().onMouseUpHandler(event);
}

}  // namespace toolkit
