#pragma once

#include <string>

#include "runtime/core/EventDispatcher.h"

namespace rt {

/// Codes of the keys that the runtime reports.
namespace Key {
constexpr int BACKSPACE = 8;
constexpr int ENTER = 13;
constexpr int END = 35;
constexpr int HOME = 36;
constexpr int LEFT = 37;
constexpr int RIGHT = 39;
constexpr int DELETE = 46;
constexpr int BACK = 16777238;  ///< the device's back key; Escape on a desktop
}  // namespace Key

class KeyEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";

    explicit KeyEvent(int code) : Event(KEY_DOWN), keyCode(code) {}

    /// Keeps the back key from ending the application.
    void preventDefault() { defaultPrevented = true; }

    int keyCode;
    bool defaultPrevented = false;
};

/// Text that was typed or pasted, or that an input method is still composing.
class TextEvent : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";
    static constexpr std::string_view TEXT_COMPOSING = "textComposing";

    TextEvent(std::string_view type, std::string utf8) : Event(type), text(std::move(utf8)) {}

    std::string text;
};

/// The running application: raises the lifecycle, key and text events.
class Application : public EventDispatcher {
public:
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    /// The system is closing the application. Not raised by `exit`.
    static constexpr std::string_view EXITING = "exiting";

    static Application& getInstance();

    /// Ends the loop after the present turn. A message makes it a failure, as `fail` does.
    void exit(std::string failureMessage = {});
    /// Keeps why the application cannot go on, for standard error once it has ended. The first one counts.
    void fail(std::string message);
    bool exitRequested() const { return exitRequested_; }
    const std::string& failure() const { return failure_; }
    bool active() const { return active_; }

    // What the platform reports.
    void setActive(bool active);
    void close();
    void pressKey(int keyCode);

private:
    bool active_ = true;
    bool exitRequested_ = false;
    std::string failure_;
};

}  // namespace rt
