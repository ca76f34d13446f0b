/*
 * Plays a purchase without charging: `init` makes it ready, `bill` asks the player in a dialog,
 * and both outcomes go out as status events through `report`.
 */
#include "runtime/device/TrialBilling.h"

#include "runtime/core/Log.h"
#include "runtime/core/Timers.h"
#include "runtime/device/Alerts.h"
#include "runtime/store/Settings.h"

namespace rt {
namespace {

constexpr const char* kReady = "100";
constexpr const char* kPaid = "102";
constexpr const char* kNotPaid = "104";

}  // namespace

void TrialBilling::init(const std::string&, const std::string&) {
    if (!settings().trialBilling) return log("[TrialBilling] switched off in the settings");
    if (!std::exchange(ready_, true)) report("init", kReady);
}

void TrialBilling::bill(const std::string& payCode, int quantity, const std::string&) {
    // Also the answer when the settings switch trial billing off, since `init` then leaves
    // `ready_` false.
    if (!ready_) return report("bill", kNotPaid);
    log("[TrialBilling] {} x {}, no money is taken", quantity, payCode);
    Alerts::getInstance().show(
        this, {"体验购买", "这是一次体验购买，\n不会收取任何费用。是否继续？", "取消", "确定"},
        [this](bool confirmed) { report("bill", confirmed ? kPaid : kNotPaid); });
}

void TrialBilling::report(const char* code, const char* level) {
    // The event is posted, not sent within the call. The captured pointers stay valid because they
    // point to string literals.
    post(this, [=, this] { dispatchEvent(StatusEvent(code, level)); });
}

}  // namespace rt
