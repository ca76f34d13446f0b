/*
 * Requests the address at once and, if asked, at intervals, and tells the listener only when the
 * outcome differs from the last one known.
 */
#include "runtime/net/UrlMonitor.h"

#include "runtime/net/Http.h"

namespace rt {

UrlMonitor::UrlMonitor(std::string url, const Object* owner, Listener listener)
    : url_(std::move(url)), listener_(guard(owner, std::move(listener))) {}

void UrlMonitor::start(double intervalSeconds) {
    stop();
    running_ = true;
    if (intervalSeconds > 0) repeat_ = repeatedCall(this, intervalSeconds, [this] { check(); });
    check();
}

void UrlMonitor::stop() {
    running_ = false;
    repeat_.cancel();
}

void UrlMonitor::check() {
    Http::getInstance().send(this, {.url = url_}, [this](const HttpResponse& response) {
        // Before the first result `available_` is empty and equals neither outcome, so that result
        // is reported. `stop` keeps the value.
        if (!running_ || available_ == response.ok()) return;
        available_ = response.ok();
        if (const Listener listener = listener_) listener(response.ok());
    });
}

}  // namespace rt
