#include "runtime/sdl/DesktopHost.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>

#include <algorithm>
#include <span>

#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/device/StandIns.h"
#include "runtime/sdl/Letterbox.h"
#include "runtime/sdl/MixerOutput.h"

namespace rt {
namespace {

std::string addressText(const sockaddr_ll& link) {
    // The reported length is capped at the size of the array, since some kinds of link have longer
    // addresses than it holds.
    const std::span bytes(link.sll_addr, std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
    // An address of zeros only, as the loopback interface has, gives an empty text, and so does
    // one of no length.
    if (std::ranges::all_of(bytes, [](unsigned char byte) { return byte == 0; })) return {};
    return fmt::format("{:02X}", fmt::join(bytes, ":"));
}

}  // namespace

std::string DesktopHost::operatingSystem() {
    utsname system{};
    ::uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

std::vector<std::string> DesktopHost::hardwareAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return addresses;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface may come without an address, so the pointer is tested before its family.
        // Only link-level entries can be read as sockaddr_ll.
        if (!each->ifa_addr || each->ifa_addr->sa_family != AF_PACKET) continue;
        // Empty texts are added too, so callers can meet them in the list.
        addresses.push_back(addressText(*reinterpret_cast<const sockaddr_ll*>(each->ifa_addr)));
    }
    ::freeifaddrs(interfaces);
    return addresses;
}

bool DesktopHost::openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log("[Device] cannot open {}: {}", url, SDL_GetError());
    return false;
}

void DesktopHost::showNotification(const std::string& title, const std::string& body, Callback onAction) {
    notifier_.show(title, body, std::move(onAction));
}

void DesktopHost::beginTextInput(double x, double y, double width, double height) {
    int windowWidth = stage().stageWidth();
    int windowHeight = stage().stageHeight();
    // Without a focused window the stage size stands, and the letterbox then changes nothing:
    // scale 1, offsets 0.
    if (SDL_Window* window = SDL_GetKeyboardFocus()) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const Rect area = letterbox(windowWidth, windowHeight).apply(Rect{x, y, width, height});
    const SDL_Rect box{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                       static_cast<int>(area.height)};
    SDL_SetTextInputRect(&box);
    SDL_StartTextInput();
}

void DesktopHost::endTextInput() {
    SDL_StopTextInput();
}

void provideDesktopServices() {
    provide<AudioOutput>(make<MixerOutput>());
    provide<DeviceHost>(make<DesktopHost>());
    provideStandIns([](const std::string& call) { log("[StandIn] {}", call); });
}

}  // namespace rt
