/*
 * Turns platform reports into events, and records a requested exit or a failure for the loop to
 * act on.
 */
#include "runtime/core/Application.h"

#include "runtime/core/Log.h"
#include "runtime/core/Modal.h"
#include "runtime/core/Scope.h"

namespace rt {

Application& Application::getInstance() {
    return scoped<Application>();
}

void Application::exit(std::string failureMessage) {
    exitRequested_ = true;
    if (!failureMessage.empty()) fail(std::move(failureMessage));
}

void Application::fail(std::string message) {
    logLine(message);
    if (failure_.empty()) failure_ = std::move(message);
}

void Application::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    dispatchEvent(Event(active ? ACTIVATE : DEACTIVATE));
}

void Application::close() {
    // After an exit request, closing raises no further event.
    if (exitRequested_) return;
    dispatchEvent(Event(EXITING));
    exit();
}

void Application::pressKey(int keyCode) {
    KeyEvent event(keyCode);
    // A modal holder takes every key, so the back key does not close the application meanwhile.
    if (const auto holder = scoped<Modal>().holder) return holder->dispatchEvent(event);
    dispatchEvent(event);
    if (keyCode == Key::BACK && !event.defaultPrevented) close();
}

}  // namespace rt
