#pragma once

#include <list>
#include <mutex>
#include <string>

#include "runtime/core/Timers.h"

namespace rt {

/// Shows notifications on the desktop. A notification service that is slow or absent holds nothing up.
class DesktopNotifier : public Object {
public:
    DesktopNotifier();
    ~DesktopNotifier() override;

    void show(const std::string& title, const std::string& body, Callback onAction);

private:
    struct Shown;

    void poll();

    std::list<Shown> shown_;
    /// Lets one thread at a time talk to the service.
    Ptr<std::mutex> bus_;
    Timer poll_;
};

}  // namespace rt
