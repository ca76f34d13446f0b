#include "runtime/sdl/SdlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "runtime/core/Log.h"

namespace rt {
namespace {

/// Leaves room for the title bar.
constexpr double kShareOfDesktop = 0.94;

/// A way to make the window, and what changes for it.
struct Attempt {
    const char* what;
    unsigned flags;
    const char* forceEgl;  ///< SDL_VIDEO_X11_FORCE_EGL for it, or null to leave it
};
constexpr Attempt kAttempts[] = {
    {"a window with OpenGL", SDL_WINDOW_OPENGL, nullptr},
    {"a window with OpenGL through GLX", SDL_WINDOW_OPENGL, "0"},
    {"a window", 0, nullptr},
};

/// SDL's drivers that show nothing. It falls back to `offscreen` where it can open no display; the others
/// it takes only when SDL_VIDEODRIVER says exactly their name.
constexpr std::array<std::string_view, 3> kUnseenDrivers{"offscreen", "dummy", "evdev"};

void startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
}

/// Whether the player named the drivers to try. SDL then tries only those that SDL_VIDEODRIVER, or the
/// hint that stands for it, names, so whichever runs was asked for.
bool driverAskedFor() {
    const char* drivers = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return drivers && *drivers;
}

std::string displays() {
    return described("DISPLAY") + ", " + described("WAYLAND_DISPLAY");
}

constexpr std::string_view kWhatToSet = "set DISPLAY or WAYLAND_DISPLAY to the display of a running desktop";

}  // namespace

std::string described(const char* variable) {
    const char* value = SDL_GetHint(variable);  // the variable itself, unless a hint overrides it
    return value && *value ? std::string(variable) + "=" + value : std::string(variable) + " unset";
}

DesktopVideo::DesktopVideo() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // On X, OpenGL is asked of EGL first, which needs nothing of the X server: where the server has no GLX,
    // or refuses its contexts, SDL's look at GLX finds no OpenGL or ends the program. A player's
    // SDL_VIDEO_X11_FORCE_EGL is kept.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Only drivers that the player named can all fail: otherwise SDL falls back to one that shows nothing.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NoDisplay(fmt::format("no display could be opened ({}: {}; {}): {}, or unset SDL_VIDEODRIVER",
                                    described(SDL_HINT_VIDEODRIVER), SDL_GetError(), displays(), kWhatToSet));
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (std::ranges::find(kUnseenDrivers, driver) == kUnseenDrivers.end() || driverAskedFor()) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplay(fmt::format("no display could be opened ({}): {}", displays(), kWhatToSet));
}

DesktopVideo::~DesktopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(const DesktopVideo& /*video*/, const std::string& title, int width, int height) {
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
    // Asking for OpenGL now spares the renderer from making the window again. Where EGL gives none, as
    // where it is not installed, GLX may; without OpenGL, SDL draws with its software renderer.
    for (const Attempt& attempt : kAttempts) {
        if (attempt.forceEgl) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, attempt.forceEgl);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags | attempt.flags);
        if (window_) return;
        log("[Window] {} could not be made: {}", attempt.what, SDL_GetError());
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
