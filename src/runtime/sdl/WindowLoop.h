#pragma once

#include <SDL.h>

#include "runtime/display/Screen.h"
#include "runtime/sdl/SdlGpu.h"
#include "runtime/sdl/Surface.h"

namespace rt {

/// Feeds a window's events to the screen and draws it, letterboxed, 60 times a second.
class WindowLoop {
public:
    WindowLoop(SDL_Window* window, SdlGpu& gpu, Screen& screen);

    /// Returns once the application has asked to exit.
    void run();

private:
    void handle(const SDL_Event& event);
    void onWindowEvent(const SDL_WindowEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void frame();
    Point toScreen(int windowX, int windowY) const;

    SDL_Window* window_;
    SdlGpu& gpu_;
    Screen& screen_;
    std::unique_ptr<SDL_Cursor, ReleaseWith<SDL_FreeCursor>> hand_;
    bool showsHand_ = false;
    bool minimised_ = false;
};

}  // namespace rt
