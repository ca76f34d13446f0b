#pragma once

#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {

/// What the device services need of the machine, handed in with `provide`. The game uses the services
/// instead.
class DeviceHost {
public:
    virtual ~DeviceHost() = default;

    virtual std::string operatingSystem() = 0;
    /// One text for each network interface, empty for one without an address.
    virtual std::vector<std::string> hardwareAddresses() = 0;
    virtual bool openInBrowser(const std::string& url) = 0;
    /// `onAction` is called between frames if the player acts on the notification.
    virtual void showNotification(const std::string& title, const std::string& body, Callback onAction) = 0;
    /// Starts or ends typing. An input method shows its candidates beside the box, given in screen pixels.
    virtual void beginTextInput(double x, double y, double width, double height) = 0;
    virtual void endTextInput() = 0;
};

}  // namespace rt
