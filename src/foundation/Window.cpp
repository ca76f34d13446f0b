/*
 * Drives the window's hooks from its stage events and plays the optional pop-in and pop-out, whose
 * flags are looked up by name in `vars_`.
 */
#include "foundation/Window.h"

#include "foundation/Tween.h"

namespace foundation {

Window::Window(Options vars) : vars_(std::move(vars)) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &Window::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &Window::onRemovedFromStage);
}

void Window::DisposeWindows() {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &Window::onAddedToStage);
    removeEventListener(rt::Event::REMOVED_FROM_STAGE, this, &Window::onRemovedFromStage);
}

void Window::CloseWindow(rt::Callback onComplete) {
    if (HideEffect()) {
        Tween::HideWindow(this, HideAnmiationDuration, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

bool Window::proPertyValue(const std::string& name) const {
    const auto found = vars_.find(name);
    return found != vars_.end() && found->second;
}

void Window::onAddedToStage() {
    // Returning before `init_` is set leaves the first-time setup to a later attach that does have
    // a stage.
    if (!stage()) return;
    // The flag is set before the hook runs, so attaching again from inside it cannot repeat the
    // setup.
    if (!std::exchange(init_, true)) onInitWindow();
    onShow();
    if (ShowEffect()) {
        Tween::ShowWindow(this, ShowAnmiationDuration, [this] { onShowEffectEnd(); });
    } else {
        onShowEffectEnd();
    }
}

}  // namespace foundation
