/*
 * Passes requests on to the device's notification manager, under ids that later serve to cancel
 * them. `manager_` is set only where notifications are supported, and each request tests it, so
 * callers need no check of their own.
 */
#include "app/sound/LocalNotification.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"
#include "runtime/device/Notifications.h"

namespace app {

LocalNotification::LocalNotification() {
    if (!rt::NotificationManager::isSupported()) return;
    manager_ = &rt::NotificationManager::getInstance();
    manager_->addEventListener(rt::NotificationEvent::ACTION, this, &LocalNotification::onAction);
}

LocalNotification& LocalNotification::getInstance() {
    return rt::scoped<LocalNotification>();
}

void LocalNotification::sendLocalNotification(std::string_view type, std::string title, std::string msg,
                                              std::int64_t fireDate, int badgeNum) {
    if (manager_)
        manager_->schedule(std::string(type), {std::move(title), std::move(msg), fireDate, badgeNum});
}

void LocalNotification::sendBlockQuestNotification() {
    sendLocalNotification(BLOCK_QUEST_NOTIFICATION, "", "新的任务已经开启！", rt::wallMillis() + kDayMillis,
                          1);
}

void LocalNotification::cancelNotification(std::string_view type) {
    if (manager_) manager_->cancel(std::string(type));
}

void LocalNotification::cancelAll() {
    if (manager_) manager_->cancelAll();
}

// Needs no null test, since the listener is registered only once `manager_` is set. The
// notification acted on is cancelled and the badge drops to 0, whatever else is pending.
void LocalNotification::onAction(rt::NotificationEvent& event) {
    manager_->cancel(event.id);
    manager_->applicationBadgeNumber = 0;
}

}  // namespace app
