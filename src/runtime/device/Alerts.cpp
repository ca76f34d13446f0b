/*
 * Shows queued dialogs one at a time. The front entry of `queue_` is the one on the screen, so
 * `show` presents only when its entry is alone, and `close` removes the front, presents the next,
 * then answers.
 */
#include "runtime/device/Alerts.h"

#include "runtime/core/Modal.h"
#include "runtime/core/Scope.h"
#include "runtime/device/AlertView.h"
#include "runtime/display/Stage.h"

namespace rt {

Alerts& Alerts::getInstance() {
    return scoped<Alerts>();
}

void Alerts::show(const Object* owner, Alert alert, Answer answer) {
    queue_.push_back({std::move(alert), guard(owner, std::move(answer))});
    if (queue_.size() == 1) present();
}

void Alerts::present() {
    view_ =
        nativeStage().add<AlertView>(*showing(), guard(this, [this](bool confirmed) { close(confirmed); }));
    scoped<Modal>().holder = view_;
}

void Alerts::close(bool confirmed) {
    const Answer answer = std::move(queue_.front().answer);
    queue_.pop_front();
    scoped<Modal>().holder = {};
    std::exchange(view_, nullptr)->removeFromParent();
    if (!queue_.empty()) present();
    // Runs last, so a `show` from within the answer finds the closed entry gone from the queue.
    if (answer) answer(confirmed);
}

}  // namespace rt
