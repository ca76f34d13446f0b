// Loaded into the game with LD_PRELOAD, it holds the game's first save back by two seconds at its last
// step, the rename of the written file onto the save's name, as a loaded machine may: the window then
// shows well before any save exists. Every later rename goes through at once.
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>

namespace {

std::atomic<bool> heldOnce{false};

void holdTheFirstSave(const char* to) {
    const std::string_view name(to == nullptr ? "" : to);
    if (name.ends_with(".save") && !heldOnce.exchange(true))
        std::this_thread::sleep_for(std::chrono::seconds(2));
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// The C library's own declarations, where a header brings them, promise no exceptions too.
extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    holdTheFirstSave(to);
    return real(from, to);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    holdTheFirstSave(to);
    return real(fromFolder, from, toFolder, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) noexcept {
    static const auto real = next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    holdTheFirstSave(to);
    return real(fromFolder, from, toFolder, to, flags);
}
