#include "foundation/DriverUtil.h"

#include <algorithm>
#include <sstream>

#include "runtime/device/Device.h"

namespace foundation {
namespace {

/// A great many devices report this id, so it names none.
constexpr std::string_view kSharedId = "9774d56d682e549c";

/// The first that occurs in the model word counts.
constexpr std::string_view kModels[] = {"iPhone1,1", "iPhone1", "iPhone2", "iPhone3", "iPhone4", "iPhone5",
                                        "iPhone6",   "iPad1",   "iPad2",   "iPad3",   "iPad4",   "iPod1,1",
                                        "iPod2,1",   "iPod3,1", "iPod4,1", "iPod"};
constexpr std::string_view kFastModels[] = {"iPhone5", "iPhone6", "iPad2", "iPad3", "iPad4", "iPad5"};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// The last word of "iPhone OS 7.1 iPad2,5"; empty on other systems.
std::string modelWord() {
    std::istringstream words(rt::device::operatingSystem());
    std::string first, second, version, model;
    words >> first >> second >> version >> model;
    return first == "iPhone" && second == "OS" ? model : "";
}

}  // namespace

bool DriverUtil::isOnDriver() {
    return isiOS() || contains(rt::device::manufacturer(), "Android");
}

bool DriverUtil::isiOS() {
    return contains(rt::device::manufacturer(), "iOS");
}

std::string DriverUtil::getAndroidUIID() {
    if (const auto id = getAndroidID(); id && *id != kSharedId) return "A-" + *id;
    if (const auto address = getMAC()) return "M-" + *address;
    return "I-";
}

std::optional<std::string> DriverUtil::getAndroidID() {
    return rt::device::id();
}

std::optional<std::string> DriverUtil::getMAC() {
    if (isiOS()) return std::nullopt;
    for (const std::string& address : rt::device::hardwareAddresses()) {
        if (!address.empty()) return address;
    }
    return std::nullopt;
}

std::string DriverUtil::getDevice() {
    const std::string word = modelWord();
    const auto found =
        std::ranges::find_if(kModels, [&](std::string_view model) { return contains(word, model); });
    return std::string(found == std::end(kModels) ? "unknown" : *found);
}

bool DriverUtil::isPad() {
    return contains(modelWord(), "iPad");
}

bool DriverUtil::isPhone() {
    return contains(modelWord(), "iPhone");
}

bool DriverUtil::isPod() {
    return contains(modelWord(), "iPod");
}

bool DriverUtil::isHighDevices() {
    return std::ranges::count(kFastModels, getDevice()) > 0;
}

}  // namespace foundation
