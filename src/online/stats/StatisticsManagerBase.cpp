/*
 * Puts together the address of each statistics request and hands it to the HTTP service with no
 * callbacks. getURL gives the common front part, the senders append their event to it, and
 * sendRequest adds the server.
 */
#include "online/stats/StatisticsManagerBase.h"

#include <fmt/core.h>

#include "app/AppDescriptor.h"
#include "foundation/DriverUtil.h"
#include "runtime/core/Clock.h"
#include "runtime/net/Http.h"
#include "runtime/store/Settings.h"

namespace online {

const std::string& StatisticsManagerBase::ANDROID_APPID() {
    return rt::settings().billingAppId;
}

void StatisticsManagerBase::Access() {
    sendRequest(getURL() + "&event=access");
}

void StatisticsManagerBase::Purchase(const std::string& id, int val, const std::string& currency) {
    sendRequest(getURL() + fmt::format("&event=purchase&item={}&val={}&currency={}", id, val, currency));
}

void StatisticsManagerBase::TutorialComplete() {
    sendRequest(getURL() + "&event=tutorial&status=c");
}

std::string StatisticsManagerBase::getURL() {
    // Without a MAC address the literal text "null" goes out, in both gudid and mac.
    const std::string mac = foundation::DriverUtil::getMAC().value_or("null");
    // The time stamp is in seconds, hence the division: 5000 ms are sent as 5.
    return fmt::format(
        "/admintool/base/"
        "rest.php?v=1&appid={}&ts={}&t=android&gudid={}&mac={}&udid={}&pkg_version=1.0.0&local=cn",
        ANDROID_APPID(), rt::wallMillis() / 1000, mac, mac, foundation::DriverUtil::getAndroidUIID());
}

// Ends without an event name, which the caller appends as a further parameter.
std::string StatisticsManagerBase::getCustomUrl() {
    return fmt::format("{}&_log=1&event=custom&app_version={}", getURL(), app::AppDescriptor::getVersion());
}

void StatisticsManagerBase::sendRequest(const std::string& url) {
    // With no host set, requests are dropped here, so callers need no check of their own.
    if (rt::settings().serverHost.empty()) return;
    rt::Http::getInstance().send(nullptr, {.url = rt::settings().serverUrl(url)}, {});
}

}  // namespace online
