#pragma once

#include "runtime/device/DeviceHost.h"
#include "runtime/sdl/DesktopNotifier.h"

namespace rt {

/// The Linux desktop.
class DesktopHost : public DeviceHost {
public:
    std::string operatingSystem() override;
    std::vector<std::string> hardwareAddresses() override;
    bool openInBrowser(const std::string& url) override;
    void showNotification(const std::string& title, const std::string& body, Callback onAction) override;
    void beginTextInput(double x, double y, double width, double height) override;
    void endTextInput() override;

private:
    DesktopNotifier notifier_;
};

/// Provides the sound card, the desktop and the stand-ins, which write to the debug log.
void provideDesktopServices();

}  // namespace rt
