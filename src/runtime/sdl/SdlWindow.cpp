#include "runtime/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace rt {
namespace {

/// Leaves room for the title bar.
constexpr double kShareOfDesktop = 0.94;

/// SDL's drivers that show nothing, to which it falls back where it can open no display.
constexpr std::array<std::string_view, 2> kUnseenDrivers{"offscreen", "dummy"};

void startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
}

bool sameName(std::string_view one, std::string_view other) {
    return std::ranges::equal(
        one, other, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

/// Whether SDL_VIDEODRIVER, or the hint that stands for it, names this driver. SDL tries the names that
/// it lists, split by commas and in any case, and then no other driver.
bool askedFor(std::string_view driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    for (std::string_view rest = hint ? hint : ""; !rest.empty();) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        if (sameName(rest.substr(0, comma), driver)) return true;
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return false;
}

/// "NAME=value", or "NAME unset".
std::string described(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? std::string(variable) + "=" + value : std::string(variable) + " unset";
}

}  // namespace

DesktopVideo::DesktopVideo() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    startVideo();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (std::ranges::find(kUnseenDrivers, driver) == kUnseenDrivers.end() || askedFor(driver)) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplay("no display could be opened (" + described("DISPLAY") + ", " +
                    described("WAYLAND_DISPLAY") +
                    "): set DISPLAY or WAYLAND_DISPLAY to the display of a running desktop");
}

DesktopVideo::~DesktopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(const DesktopVideo& /*video*/, const std::string& title, int width, int height) {
    // The window holds video of its own, which its end gives back; `video` only vouches for the display.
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
