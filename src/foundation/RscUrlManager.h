#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

/// The paths of resources, relative to the application folder.
struct RscUrlManager {
    static constexpr std::string_view IOS_Plateform = "ios";
    static constexpr std::string_view PC_WIN_Plateform = "win";
    static constexpr std::string_view Android_Plateform = "android";

    static constexpr int SCENE_ICON_TYPE = 1;
    static constexpr int ITEM_ICON_TYPE = 2;
    static constexpr int STARTGAME_ICON_TYPE = 3;
    static constexpr int NPC_HEAD_ICON_TYPE = 4;
    static constexpr int DAILY_REWARDS_ICON = 5;
    static constexpr int PET_LV = 6;
    static constexpr int EXTRA_LIFE = 7;
    static constexpr int PET_BTN = 8;
    static constexpr int TREASURE_ICON = 9;

    /// The word that the board's texture folder starts with.
    static std::string getPlatformType();
    static std::string getMusicURL(std::string_view name);

    // Packages of animations.
    static std::string getUIURL(std::string_view name) { return package("ui/", name); }
    static std::string getFontURL(std::string_view name) { return package("fonts/", name); }
    static std::string getMapURL(std::string_view name) { return package("maps/", name); }
    static std::string getCloudURL() { return getMapURL("cloud"); }
    static std::string getTreasureURL(std::string_view name) { return package("treasure/", name); }
    static std::string getMusicPackageURL(std::string_view name) { return package("music/", name); }
    static std::string getAnimationURL(std::string_view name) { return package("animation/", name); }
    /// An unknown type counts as a scene icon.
    static std::string getIconPath(std::string_view url, int type);

    /// The archive of a data file in the current language.
    static std::string getXmlZipUrl(std::string_view name);
    /// The tutorial has no package of its own.
    static std::optional<std::string> getFtueUI() { return std::nullopt; }

private:
    static std::string package(std::string_view folder, std::string_view name);
};

}  // namespace foundation
