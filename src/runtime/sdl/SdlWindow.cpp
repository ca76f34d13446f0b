#include "runtime/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace rt {
namespace {

/// Leaves room for the title bar.
constexpr double kShareOfDesktop = 0.94;

void startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    startVideo();
    double scale = 1;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::min({1.0, static_cast<double>(desktop.w) / width, kShareOfDesktop * desktop.h / height});
    }
    open(title, static_cast<int>(width * scale), static_cast<int>(height * scale),
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

SdlWindow::SdlWindow(int width, int height) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    open("", width, height, SDL_WINDOW_HIDDEN);
}

void SdlWindow::open(const std::string& title, int width, int height, unsigned flags) {
    // Asking for OpenGL now spares the renderer from making the window again.
    for (const unsigned attempt : {flags | SDL_WINDOW_OPENGL, flags}) {
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, attempt);
        if (window_) return;
    }
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(reason);
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace rt
