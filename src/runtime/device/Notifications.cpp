/*
 * Keeps notifications by id and polls them against the wall clock. `schedule` starts the poll if
 * it is not running, and `showDue` hands the due ones to the device host, drops them and stops the
 * poll once none is left.
 */
#include "runtime/device/Notifications.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"
#include "runtime/device/DeviceHost.h"

namespace rt {

NotificationManager& NotificationManager::getInstance() {
    return scoped<NotificationManager>();
}

bool NotificationManager::isSupported() {
    return findScoped<DeviceHost>() != nullptr;
}

void NotificationManager::schedule(const std::string& id, Notification notification) {
    pending_[id] = std::move(notification);
    // The wall clock can jump, so it is watched rather than waited for.
    if (!poll_.pending()) poll_ = repeatedCall(this, 1, [this] { showDue(); });
}

void NotificationManager::showDue() {
    std::erase_if(pending_, [this](const auto& entry) {
        const Notification& notification = entry.second;
        if (notification.fireDate > wallMillis()) return false;
        applicationBadgeNumber = notification.badgeNumber;
        service<DeviceHost>().showNotification(
            notification.title, notification.body,
            guard(this, [this, id = entry.first] { dispatchEvent(NotificationEvent(id)); }));
        return true;
    });
    // Also ends the poll after `cancel` or `cancelAll`, which empty the map but leave the timer
    // running.
    if (pending_.empty()) poll_.cancel();
}

}  // namespace rt
