#pragma once

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace rt {

/// Where SDL can open no display, and so could show a window nowhere.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// "NAME=value" of one of SDL's variables or hints, or "NAME unset".
std::string described(const char* variable);

/// SDL's video system on a display that shows the desktop's window.
class DesktopVideo {
public:
    /// Throws NoDisplay when SDL opened no display and fell back to a driver that shows nothing, unless
    /// SDL_VIDEODRIVER asked for drivers, and when SDL could start no video at all.
    DesktopVideo();
    DesktopVideo(const DesktopVideo&) = delete;
    DesktopVideo& operator=(const DesktopVideo&) = delete;
    ~DesktopVideo();
};

/// SDL's video system with one window.
class SdlWindow {
public:
    /// A resizable window of this size, or smaller to fit the desktop. Throws std::runtime_error without one.
    /// The window holds video of its own, which its end gives back; `video` only vouches for the display.
    SdlWindow(const DesktopVideo& video, const std::string& title, int width, int height);
    /// A window that needs no display and is never seen.
    SdlWindow(int width, int height);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window* handle() const { return window_; }

private:
    void open(const std::string& title, int width, int height, unsigned flags);

    SDL_Window* window_ = nullptr;
};

}  // namespace rt
