/*
 * Ages the waiting tasks of dropped rewards and holds the fixed offset tables for their movement.
 * A tick runs the callbacks of tasks that have waited long enough and keeps the others.
 */
#include "toolkit/layer/EffectController.h"

#include "runtime/core/Scope.h"

namespace toolkit {
namespace {

constexpr DropPosition kDropPositions[] = {
    {{10, -83}, {18, 88}}, {{-10, -83}, {-18, 88}}, {{33, -82}, {33, 81}}, {{-33, -82}, {-33, 81}},
    {{54, -85}, {48, 81}}, {{-54, -85}, {-48, 81}}, {{77, -84}, {63, 74}}, {{-77, -84}, {-63, 74}},
};
constexpr rt::Point kFlyToPoints[] = {{432, 0}, {270, 3}, {95, -2}};

}  // namespace

EffectController& EffectController::getInstance() {
    return rt::scoped<EffectController>();
}

void EffectController::onWorldTimerRunHandler(double seconds) {
    // A callback may add tasks, so the list is not walked in place.
    for (TimeOutTask& task : std::exchange(tasks_, {})) {
        // The limit itself counts as reached: a task at 7.9 that gets 0.1 or more is run and not
        // kept. A task that a callback adds starts ageing on the next tick.
        task.time += seconds;
        if (task.time < TimeOutTask::MAX_WAITING_TIMES) {
            tasks_.push_back(std::move(task));
        } else if (task.callBack) {
            task.callBack(task.tempItem);
        }
    }
}

int EffectController::getDropLength() {
    return std::ssize(kDropPositions);
}

DropPosition EffectController::dropPosition(unsigned index) {
    return kDropPositions[index % std::size(kDropPositions)];
}

rt::Point EffectController::flyToPoint(int kind) {
    // Kinds count from 1, so kind 2 reads entry 1, {270, 3}. Kinds outside the table get a default
    // point.
    return kind >= 1 && kind <= std::ssize(kFlyToPoints) ? kFlyToPoints[kind - 1] : rt::Point{};
}

void EffectController::setBack(rt::Container& back, rt::Container& effectContainer) {
    back_ = &back;
    effectContainer_ = &effectContainer;
    back.setTouchable(false);
    effectContainer.setTouchable(false);
}

}  // namespace toolkit
