#include "runtime/sdl/Desktop.h"

#include <cstdio>
#include <stdexcept>

#include "runtime/core/Application.h"
#include "runtime/core/FileLog.h"
#include "runtime/core/Files.h"
#include "runtime/core/Scope.h"
#include "runtime/core/SystemClock.h"
#include "runtime/sdl/DesktopHost.h"
#include "runtime/sdl/SdlWindow.h"
#include "runtime/sdl/Surface.h"
#include "runtime/sdl/WindowLoop.h"
#include "runtime/store/Settings.h"

namespace rt {
namespace {

void setIcon(SDL_Window* window, const std::string& path) {
    if (const auto icon = Bitmap::decode(readFile(applicationPath(path)).value_or(""))) {
        SDL_SetWindowIcon(window, viewOf(*icon).get());
    }
}

/// Returns why the program failed, or an empty text.
std::string run(const Program& program) {
    // First of all: where no window can be shown, the program ends with nothing made in the player's folders.
    const DesktopVideo video;
    const Scope scope;
    provide<Folders>(make<Folders>(Folders::ofThisProgram(program.name)));
    provide<LogSink>(make<FileLog>(storagePath("debug.log")));
    provide<Clock>(make<SystemClock>());
    provide<RandomSource>(make<SystemRandom>());

    const int width = settings().screenWidth;
    const int height = settings().screenHeight;
    SDL_Window* window = provide<SdlWindow>(make<SdlWindow>(video, program.title, width, height)).handle();
    setIcon(window, program.icon);
    const auto gpu = make<SdlGpu>(window);
    provide<Gpu>(Ptr<Gpu>(gpu));
    provideDesktopServices();
    WindowLoop loop(window, *gpu, provide<Screen>(make<Screen>(width, height)));

    program.launch();
    loop.run();
    return Application::getInstance().failure();
}

}  // namespace

int runOnDesktop(const Program& program) {
    std::string failure;
    bool boxed = false;  // shown in the system's box, since the program had no window of its own to show it
    try {
        failure = run(program);
    } catch (const NoDisplay& error) {
        failure = error.what();  // nor is there a display for the system's box
    } catch (const std::exception& error) {
        failure = error.what();
        boxed = true;
    }
    if (!failure.empty()) std::fprintf(stderr, "%s: %s\n", program.name.c_str(), failure.c_str());
    // Without a window of its own, the system's box is the one way left; it may find no display either.
    if (boxed) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program.name.c_str(), failure.c_str(), nullptr);
    SDL_Quit();
    return failure.empty() ? 0 : 1;
}

}  // namespace rt
