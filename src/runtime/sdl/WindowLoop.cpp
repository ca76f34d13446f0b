/*
 * Turns the window's queued events into calls on the screen and the application, then steps,
 * paints and presents a frame at a steady pace. The queue is drained before drawing, so input
 * takes effect in the frame that follows it. Window events set minimised_, which swaps the frame
 * for a run of the timers alone. Pointer positions go back through the inverse of the letterbox.
 * An exit request is checked between events too, and ends the loop without another frame.
 */
#include "runtime/sdl/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "runtime/core/Application.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"
#include "runtime/sdl/Letterbox.h"

namespace rt {
namespace {

using Time = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFramePeriod{1'000'000'000 / Stage::kFrameRate};
/// While minimised only timers run, and they need not be prompt.
constexpr int kMinimisedSleepMillis = 250;

constexpr std::pair<SDL_Keycode, int> kKeys[] = {
    {SDLK_ESCAPE, Key::BACK},   {SDLK_AC_BACK, Key::BACK},   {SDLK_BACKSPACE, Key::BACKSPACE},
    {SDLK_RETURN, Key::ENTER},  {SDLK_KP_ENTER, Key::ENTER}, {SDLK_END, Key::END},
    {SDLK_HOME, Key::HOME},     {SDLK_LEFT, Key::LEFT},      {SDLK_RIGHT, Key::RIGHT},
    {SDLK_DELETE, Key::DELETE},
};

Application& application() {
    return Application::getInstance();
}

}  // namespace

WindowLoop::WindowLoop(SDL_Window* window, SdlGpu& gpu, Screen& screen)
    : window_(window), gpu_(gpu), screen_(screen), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    SDL_StopTextInput();  // an input method would swallow keys until a text field wants them
}

void WindowLoop::run() {
    Time::time_point due = Time::now();
    while (!application().exitRequested()) {
        // With a null event SDL leaves what arrived in the queue, so the poll below still gets it;
        // a timeout lets the timers run.
        if (minimised_) SDL_WaitEventTimeout(nullptr, kMinimisedSleepMillis);
        for (SDL_Event event; !application().exitRequested() && SDL_PollEvent(&event);) handle(event);
        if (application().exitRequested()) break;
        minimised_ ? scoped<Timers>().run() : frame();
        // A late frame is not made up for: the loop never runs faster than its rate.
        due = std::max(due + kFramePeriod, Time::now());
        // With a period of about 17 ms, a turn due at 100 that ends at 130 moves the due time to
        // 130, not 117, and this returns at once.
        std::this_thread::sleep_until(due);
    }
}

void WindowLoop::frame() {
    screen_.step();
    int width = 0;
    int height = 0;
    // Asked anew for each frame, so a resized window needs no event handling of its own.
    SDL_GetRendererOutputSize(gpu_.renderer(), &width, &height);
    gpu_.draw(screen_.paint(letterbox(width, height)));
    gpu_.present();

    if (showsHand_ == screen_.wantsHandCursor()) return;
    showsHand_ = !showsHand_;
    SDL_SetCursor(showsHand_ ? hand_.get() : SDL_GetDefaultCursor());
}

Point WindowLoop::toScreen(int windowX, int windowY) const {
    int width = 0;
    int height = 0;
    // Mouse events count in window units, not renderer pixels, and the two can differ on a
    // high-density display.
    SDL_GetWindowSize(window_, &width, &height);
    const Point at{static_cast<double>(windowX), static_cast<double>(windowY)};
    return letterbox(width, height).inverted().value_or(Matrix{}).apply(at);
}

void WindowLoop::handle(const SDL_Event& event) {
    // SDL reports the first finger on a touch screen as the mouse.
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            const Point at = toScreen(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT && screen_.rect().contains(at))
                screen_.pointerDown(at);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            // Unlike a press, a release counts outside the screen's rectangle too, so a press that
            // was dragged onto the bars still gets its end.
            if (event.button.button == SDL_BUTTON_LEFT)
                screen_.pointerUp(toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            return screen_.pointerMove(toScreen(event.motion.x, event.motion.y));
        case SDL_KEYDOWN:
            return onKey(event.key);
        case SDL_TEXTINPUT:
            return application().dispatchEvent(TextEvent(TextEvent::TEXT_INPUT, event.text.text));
        case SDL_TEXTEDITING:
            return application().dispatchEvent(TextEvent(TextEvent::TEXT_COMPOSING, event.edit.text));
        case SDL_WINDOWEVENT:
            return onWindowEvent(event.window);
        case SDL_RENDER_DEVICE_RESET:
            return gpu_.contextLost();
        case SDL_QUIT:  // also SIGTERM and SIGINT
            return application().close();
        default:
            break;
    }
}

void WindowLoop::onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return application().setActive(false);
        // Gaining focus is what makes the application active again; being shown, restored or
        // maximised only brings the frames back.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            application().setActive(true);
            [[fallthrough]];
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        default:
            break;
    }
}

void WindowLoop::onKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, ReleaseWith<SDL_free>> pasted(SDL_GetClipboardText());
        if (pasted) application().dispatchEvent(TextEvent(TextEvent::TEXT_INPUT, pasted.get()));
    }
    for (const auto& [symbol, code] : kKeys) {
        // A held Escape sends BACK once, while a held Backspace or arrow key goes on repeating.
        if (symbol == event.keysym.sym && !(event.repeat && code == Key::BACK)) application().pressKey(code);
    }
}

}  // namespace rt
