// A window with a known picture that reports what reaches it, for tests that drive a real display.
//
// The screen is filled with one colour and has a marker in each corner. Once a few frames are
// drawn it prints "ready", and for every tap it prints "tap X Y" in screen pixels. The back key
// ends it. Every line is flushed at once, so a test can follow it through a pipe.

#include <cmath>
#include <cstdio>

#include "runtime/audio/Sound.h"
#include "runtime/core/Event.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/sdl/Desktop.h"

namespace {

constexpr std::uint32_t kBackground = 0x3060C0;
constexpr std::uint32_t kMarker = 0xF0C020;
constexpr double kMarkerSize = 40;
/// Enough frames for the window to be mapped and shown.
constexpr int kFramesBeforeReady = 10;

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

void build() {
    rt::Stage& stage = rt::stage();
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    stage.add<rt::Quad>(width, height, kBackground);
    for (const auto& [x, y] : {std::pair{0.0, 0.0},
                               {width - kMarkerSize, 0},
                               {0, height - kMarkerSize},
                               {width - kMarkerSize, height - kMarkerSize}}) {
        stage.add<rt::Quad>(kMarkerSize, kMarkerSize, kMarker)->setPosition(x, y);
    }
    stage.addEventListener<rt::TouchEvent>(rt::TouchEvent::TOUCH, nullptr, [](rt::TouchEvent& event) {
        const rt::Touch* touch = event.getTouch(&rt::stage(), rt::TouchPhase::Began);
        if (!touch) return;
        std::printf("tap %ld %ld\n", std::lround(touch->global.x), std::lround(touch->global.y));
        std::fflush(stdout);
    });
    stage.addEventListener(rt::Event::ENTER_FRAME, nullptr, [frames = 0]() mutable {
        if (++frames == kFramesBeforeReady) say("ready");
    });
    rt::Sound(rt::applicationPath("res/sound/Tip.ogg")).play();
}

}  // namespace

int main() {
    return rt::runOnDesktop({"quillmarsh-probe", "Quillmarsh probe", "embedded/appIcon.png", &build});
}
