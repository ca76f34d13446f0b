/*
 * Registers a trial billing service and two services that turn each reported call into one line of
 * text for a callback. Every reporting object keeps its own copy of that callback, so none depends
 * on another staying alive. Billing gets no callback, since it works through its own dialog and
 * log.
 */
#include "runtime/device/StandIns.h"

#include <fmt/core.h>

#include "runtime/core/Scope.h"
#include "runtime/device/Analytics.h"
#include "runtime/device/BackgroundAudio.h"
#include "runtime/device/Device.h"
#include "runtime/device/TrialBilling.h"

namespace rt {
namespace {

using Report = std::function<void(const std::string&)>;

// Writes the "analytics" prefix itself, because `say` belongs to `ReportingAnalytics`.
class ReportingAccount : public AnalyticsAccount {
public:
    explicit ReportingAccount(Report report) : report_(std::move(report)) {}

    void setLevel(int level) override { report_(fmt::format("analytics setLevel {}", level)); }

private:
    Report report_;
};

class ReportingAnalytics : public Analytics {
public:
    explicit ReportingAnalytics(Report report) : report_(std::move(report)) {}

    // The app key is left unnamed and out of the text; only the channel is reported.
    void startTracking(const std::string&, const std::string& channel) override {
        say("startTracking " + channel);
    }
    void pauseTracking() override { say("pauseTracking"); }
    // A query, so it reports nothing. The text is empty when the device has no id that could be
    // kept.
    std::string deviceId() override { return device::id().value_or(""); }
    Ptr<AnalyticsAccount> setAccount(const std::string& accountId) override {
        say("setAccount " + accountId);
        // The account gets a copy of the callback and no link back to this object. The account id
        // appears in the line above only, not in later `setLevel` lines.
        return make<ReportingAccount>(report_);
    }
    void missionBegin(const std::string& missionId) override { say("missionBegin " + missionId); }
    void missionCompleted(const std::string& missionId) override { say("missionCompleted " + missionId); }
    void missionFailed(const std::string& missionId, const std::string& reason) override {
        say(fmt::format("missionFailed {} {}", missionId, reason));
    }
    void chargeRequest(const ChargeRequest& request) override {
        // The payment type is quoted because it may be empty or hold spaces, and it would
        // otherwise blur into the fields before it.
        say(fmt::format("chargeRequest {} {} {} {} {} \"{}\"", request.orderId, request.productId,
                        request.money, request.currencyType, request.virtualCurrency, request.paymentType));
    }
    void chargeSuccess(const std::string& orderId) override { say("chargeSuccess " + orderId); }
    void reward(int virtualCurrency, const std::string& reason) override {
        say(fmt::format("reward {} {}", virtualCurrency, reason));
    }

private:
    // Puts the service's name before the call, so `reward(5, "daily")` is reported as "analytics
    // reward 5 daily".
    void say(const std::string& call) const { report_("analytics " + call); }

    Report report_;
};

class ReportingBackgroundAudio : public BackgroundAudio {
public:
    explicit ReportingBackgroundAudio(Report report) : report_(std::move(report)) {}

    void init() override { report_("backgroundAudio init"); }
    void setAmbientMode() override { report_("backgroundAudio ambient"); }

private:
    Report report_;
};

}  // namespace

// `report` is copied into the services, so the caller's own function object need not outlive this
// call.
void provideStandIns(const Report& report) {
    provide<Billing>(make<TrialBilling>());
    provide<Analytics>(make<ReportingAnalytics>(report));
    provide<BackgroundAudio>(make<ReportingBackgroundAudio>(report));
}

}  // namespace rt
