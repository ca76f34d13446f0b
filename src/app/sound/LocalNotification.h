#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/Object.h"

namespace rt {
class NotificationEvent;
class NotificationManager;
}  // namespace rt

namespace app {

/// Schedules and cancels the device's notifications by id; does nothing where the device has none.
class LocalNotification : public rt::Object {
public:
    static constexpr std::string_view RETURN_NOTIFICATION = "RETURN_NOTIFICATION";
    static constexpr std::string_view LIFE_FULL_NOTIFICATION = "LIFE_FULL_NOTIFICATION";
    static constexpr std::string_view BLOCK_QUEST_NOTIFICATION = "BLOCK_QUEST_NOTIFICATION";
    static constexpr std::int64_t kDayMillis = 86'400'000;

    LocalNotification();
    static LocalNotification& getInstance();

    /// Replaces a pending notification of the same id. `fireDate` is a wall time in milliseconds.
    void sendLocalNotification(std::string_view type, std::string title, std::string msg,
                               std::int64_t fireDate, int badgeNum);
    /// Announces the next quest, a day from now.
    void sendBlockQuestNotification();
    void cancelNotification(std::string_view type);
    void cancelAll();

private:
    void onAction(rt::NotificationEvent& event);

    rt::NotificationManager* manager_ = nullptr;
};

}  // namespace app
