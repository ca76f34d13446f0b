#pragma once

#include <optional>
#include <string>

namespace foundation {

/// Which platform the game runs on, and the text that names this device.
struct DriverUtil {
    /// Whether this is a phone, as far as billing is concerned.
    static bool isOnDriver();
    static bool isiOS();

    /// The device identity: "A-" and the device id, else "M-" and a hardware address, else "I-".
    static std::string getAndroidUIID();
    static std::optional<std::string> getAndroidID();
    /// No platform offers this second id.
    static std::optional<std::string> getAndroidDeviceID() { return std::nullopt; }
    /// The first hardware address; none on iOS.
    static std::optional<std::string> getMAC();

    /// The iOS model, such as "iPad2", or "unknown".
    static std::string getDevice();
    static bool isPad();
    static bool isPhone();
    static bool isPod();
    static bool isHighDevices();
};

}  // namespace foundation
