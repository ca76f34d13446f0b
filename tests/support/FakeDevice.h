#pragma once

#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace support {

/// The sound card, the desktop and the stand-ins as a test sees them: they only take notes.
struct FakeDevice {
    /// Hands the current application scope services that report here. This object must outlive the scope.
    void provideServices();

    /// The effects played, by name ("Click").
    std::vector<std::string> sounds;
    /// The track that is playing ("bg_map"), or empty.
    std::string music;
    double musicVolume = 1;
    /// Where the track was started; its position runs on with the application's clock.
    double musicStartedFrom = 0;

    /// Everything else, in order: "analytics missionBegin 7", "backgroundAudio init", "openUrl http://...",
    /// "notification BODY", "music bg_map".
    std::vector<std::string> calls;
    /// The calls that begin with `prefix`, without it.
    std::vector<std::string> callsTo(const std::string& prefix) const;

    /// Plays the player acting on the notification shown last.
    rt::Callback actOnNotification;
    bool typing = false;

    // What the device says about itself.
    std::string operatingSystem = "Linux 6.1";
    std::vector<std::string> hardwareAddresses = {"", "02:00:00:AB:CD:EF"};
};

}  // namespace support
