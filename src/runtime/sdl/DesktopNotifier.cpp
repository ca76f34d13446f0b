/*
 * Shows notifications through libnotify without making the caller wait for the service. show
 * builds the notification and leaves the blocking call to a detached thread, while a repeated
 * timer runs GLib's main context so that clicks reach the callbacks. Both sides take the same
 * mutex before they talk to the service.
 */
#include "runtime/sdl/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <thread>

#include "runtime/store/Descriptor.h"

namespace rt {
namespace {

constexpr std::size_t kMostRemembered = 8;
constexpr double kPollSeconds = 0.25;

}  // namespace

struct DesktopNotifier::Shown {
    NotifyNotification* handle;
    Callback onAction;

    Shown(NotifyNotification* shown, Callback action) : handle(shown), onAction(std::move(action)) {}
    Shown(const Shown&) = delete;
    // The worker thread may keep the handle alive after this, so the action, which points to this
    // object, has to go first.
    ~Shown() {
        notify_notification_clear_actions(handle);
        g_object_unref(handle);
    }
};

DesktopNotifier::DesktopNotifier() : bus_(make<std::mutex>()) {}

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::show(const std::string& title, const std::string& body, Callback onAction) {
    const std::string name = descriptorText("name");
    if (!notify_is_initted() && !notify_init(name.c_str())) return;
    // Dropping the oldest also drops its callback, so a click on it does nothing from then on.
    if (shown_.size() == kMostRemembered) shown_.pop_front();

    NotifyNotification* handle =
        notify_notification_new((title.empty() ? name : title).c_str(), body.c_str(), nullptr);
    const auto act = [](NotifyNotification*, char*, gpointer shown) {
        static_cast<Shown*>(shown)->onAction();
    };
    // The action keeps a bare pointer to the list element. A std::list never moves its elements,
    // so it holds until that element is removed.
    notify_notification_add_action(handle, "default", name.c_str(), act,
                                   &shown_.emplace_back(handle, std::move(onAction)), nullptr);

    // The call can block for many seconds, longer than the game may have left to run.
    g_object_ref(handle);
    // The thread has its own hold on the mutex and the handle, since it can outlast the notifier.
    std::thread([handle, bus = bus_] {
        const std::scoped_lock lock(*bus);
        notify_notification_show(handle, nullptr);
        g_object_unref(handle);
    }).detach();
    if (!poll_.pending()) poll_ = repeatedCall(this, kPollSeconds, [this] { poll(); });
}

void DesktopNotifier::poll() {
    // While a thread is inside the service, this round is skipped rather than waited out.
    const std::unique_lock lock(*bus_, std::try_to_lock);
    while (lock && g_main_context_iteration(nullptr, FALSE)) {
    }
}

}  // namespace rt
