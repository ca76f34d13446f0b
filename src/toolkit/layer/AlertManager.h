#pragma once

#include "runtime/display/Sprite.h"
#include "toolkit/panel/ITimer.h"

namespace shop {
class ServicePanel;
}

namespace toolkit {

/// The layer above the panels that hosts the customer-service window, without queue, mask or animation.
class AlertManager : public rt::Sprite, public ITimer {
public:
    static AlertManager& getInstance();

    void showServicePanel();
    void removeServicePanel();
    void onWorldTimerRunHandler(double) override {}

private:
    rt::Ptr<shop::ServicePanel> servicePanel_;
};

}  // namespace toolkit
