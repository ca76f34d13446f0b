#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timers.h"

namespace rt {

struct Notification {
    std::string title;
    std::string body;
    /// Wall time in milliseconds.
    std::int64_t fireDate = 0;
    /// The application's badge number from then on.
    int badgeNumber = 0;
};

/// The player has acted on a notification.
class NotificationEvent : public Event {
public:
    static constexpr std::string_view ACTION = "notificationAction";

    explicit NotificationEvent(std::string notificationId) : Event(ACTION), id(std::move(notificationId)) {}

    std::string id;
};

/// Local notifications, kept by id and shown when they fall due while the application runs.
class NotificationManager : public EventDispatcher {
public:
    static NotificationManager& getInstance();
    static bool isSupported();

    /// Replaces a pending notification of the same id.
    void schedule(const std::string& id, Notification notification);
    void cancel(const std::string& id) { pending_.erase(id); }
    void cancelAll() { pending_.clear(); }
    const std::map<std::string, Notification>& pending() const { return pending_; }

    int applicationBadgeNumber = 0;

private:
    void showDue();

    std::map<std::string, Notification> pending_;
    Timer poll_;
};

}  // namespace rt
