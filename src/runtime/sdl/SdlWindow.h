#pragma once

#include <string>

struct SDL_Window;

namespace rt {

/// SDL's video system with one window.
class SdlWindow {
public:
    /// A resizable window of this size, or smaller to fit the desktop. Throws std::runtime_error without one.
    SdlWindow(const std::string& title, int width, int height);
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
