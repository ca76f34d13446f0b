#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

struct Folders;

/// The members of settings.json.
struct Settings {
    /// Far above any settings file a player writes; a larger one is ignored unread.
    static constexpr std::uintmax_t kMostBytes = 64 << 10;

    int screenWidth = 640;
    int screenHeight = 960;
    std::string manufacturer = "Android Linux";
    /// "host" or "host:port". While it is empty the game opens no connection.
    std::string serverHost;
    /// The time stamp in every server request, in seconds; 0 leaves it out.
    std::int64_t requestTimestamp = 0;
    bool logServerMessages = true;
    /// Whether the stand-in for carrier billing sells anything.
    bool trialBilling = true;
    std::string billingAppId;
    std::string billingAppKey;
    std::string analyticsAppKey;

    /// The shipped file, overridden member by member by the player's. A bad member is logged and skipped.
    static Settings load(const Folders& folders);

    /// The address of a path ("/...") on the server; empty when there is no server.
    std::string serverUrl(std::string_view path) const;
};

/// The settings of this run, read on first use.
const Settings& settings();

}  // namespace rt
