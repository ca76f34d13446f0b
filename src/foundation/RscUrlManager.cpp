#include "foundation/RscUrlManager.h"

#include <fmt/core.h>

#include "app/MainValue.h"
#include "runtime/device/Device.h"

namespace foundation {
namespace {

/// By icon type, from 1.
constexpr std::string_view kIconFolders[] = {"scene/", "item/",      "gamestart/", "head/",    "rewards/",
                                             "petlv/", "extralife/", "petbtn/",    "treasure/"};

}  // namespace

std::string RscUrlManager::getPlatformType() {
    const std::string system = rt::device::operatingSystem();
    if (system.find("iPhone OS") != system.npos) return std::string(IOS_Plateform);
    return std::string(system.find("Windows") != system.npos ? PC_WIN_Plateform : Android_Plateform);
}

std::string RscUrlManager::getMusicURL(std::string_view name) {
    return fmt::format("res/bgMusic/{}.mp3", name);
}

std::string RscUrlManager::getIconPath(std::string_view url, int type) {
    if (type < SCENE_ICON_TYPE || type > TREASURE_ICON) type = SCENE_ICON_TYPE;
    return package(fmt::format("icons/{}", kIconFolders[type - 1]), url);
}

std::string RscUrlManager::getXmlZipUrl(std::string_view name) {
    return fmt::format("res/zipfiles/{}_{}.zip", name, app::mainValue().Language_Sign);
}

std::string RscUrlManager::package(std::string_view folder, std::string_view name) {
    // Like the packages under "assets/", these have no extension.
    return fmt::format("res/{}{}", folder, name);
}

}  // namespace foundation
