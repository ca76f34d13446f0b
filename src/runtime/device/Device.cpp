#include "runtime/device/Device.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/device/DeviceHost.h"
#include "runtime/net/UrlLoader.h"
#include "runtime/store/AtomicFile.h"
#include "runtime/store/Settings.h"

namespace rt::device {
namespace {

constexpr std::size_t kIdLength = 16;
/// The id is the key to the player's progress, so one damaged file must not lose it.
constexpr const char* kIdFiles[] = {"device-id", "device-id.bak"};

/// The id in the form that the files hold, whatever the case of its digits; nothing when it is none.
std::optional<std::string> asId(std::string text) {
    if (text.size() != kIdLength || text.find_first_not_of("0123456789abcdefABCDEF") != text.npos)
        return std::nullopt;
    std::ranges::transform(text, text.begin(), [](unsigned char digit) { return std::tolower(digit); });
    return text;
}

std::optional<std::string> readId(const char* name) {
    constexpr std::uintmax_t kMostBytes = 64;  // the id and a line's end, with room to spare
    const Path file = storagePath(name);
    if (fileKind(file) != FileKind::Regular) return std::nullopt;  // the game writes no other kind
    return asId(readFileNotFollowing(file, kMostBytes).value_or("").substr(0, kIdLength));
}

/// Not from the application's random source, whose sequence must not depend on whether this is a first start.
std::string newId() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}", source(), source());
}

struct IdKeeping {
    bool mayWrite = true;
};

struct Identity {
    std::optional<std::string> id;

    Identity() {
        const bool mayWrite = scoped<IdKeeping>().mayWrite;
        for (const char* name : kIdFiles) {
            const std::string cleared = mayWrite ? clearForWriting(storagePath(name)) : "";
            if (!cleared.empty()) log("[Device] {}", cleared);
            id = id ? id : readId(name);
        }
        if (!mayWrite) {
            if (!id) log("[Device] the game that keeps the device id has not made it yet");
            return;
        }
        const std::string wanted = id ? *id : newId();
        id = keep(wanted) ? std::optional(wanted) : std::nullopt;
    }

    /// Writes the id over either copy that holds another. True when one of them holds it.
    static bool keep(const std::string& wanted) {
        bool kept = false;
        for (const char* name : kIdFiles) {
            if (readId(name) == wanted || !writeFileAtomically(storagePath(name), wanted + '\n')) kept = true;
        }
        if (!kept) log("[Device] cannot keep a device id in {}", storagePath().string());
        return kept;
    }
};

}  // namespace

std::optional<std::string> id() {
    return scoped<Identity>().id;
}

bool keepId(const std::string& id) {
    const std::optional<std::string> kept = asId(id);
    if (!kept || !scoped<IdKeeping>().mayWrite || !Identity::keep(*kept)) return false;
    scoped<Identity>().id = kept;
    return true;
}

void onlyReadId() {
    scoped<IdKeeping>().mayWrite = false;
}

std::vector<std::string> hardwareAddresses() {
    return service<DeviceHost>().hardwareAddresses();
}

std::string manufacturer() {
    return settings().manufacturer;
}

std::string operatingSystem() {
    return service<DeviceHost>().operatingSystem();
}

std::string capabilities() {
    return fmt::format("OS={}&M={}&R={}x{}", operatingSystem(), manufacturer(), settings().screenWidth,
                       settings().screenHeight);
}

bool openUrl(const std::string& url) {
    const bool printable = std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
    if (isWebAddress(url) && printable) return service<DeviceHost>().openInBrowser(url);
    log("[Device] not a web address, not opened: {}", printable ? url : encodeUriComponent(url));
    return false;
}

}  // namespace rt::device
