#pragma once

#include <string>

namespace app {

/// What the application descriptor says. The texts are empty until `init`.
struct AppDescriptor {
    static void init();

    static const std::string& getVersion();
    static const std::string& getBundleID();
    static const std::string& getTime();
    /// The distribution channel that the game server is told.
    static std::string getChannelID() { return "0|3|0|0"; }
};

}  // namespace app
