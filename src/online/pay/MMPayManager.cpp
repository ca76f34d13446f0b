/*
 * Drives the billing service through a single status listener. Reports don't say what they answer,
 * so lastPurchaseId_ decides: while it is empty a report concerns initialisation, otherwise the
 * purchase under way. Each purchase result is raised as a PayEvent with the shop id.
 */
#include "online/pay/MMPayManager.h"

#include "online/pay/PayEvent.h"
#include "online/pay/Products.h"
#include "online/stats/TKManager.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/device/Billing.h"
#include "runtime/store/Settings.h"

namespace online {
namespace {

constexpr const char* kDescription = "tvro";

/// The three characters from the first "1" on, without blanks; nothing when there is no "1".
std::optional<std::string> resultCode(const std::string& level) {
    const std::size_t start = level.find('1');
    if (start == level.npos) return std::nullopt;
    // "x102 ok" gives "102", and "10 " gives "10".
    const std::string code = level.substr(start, 3);
    return code.substr(0, code.find_last_not_of(" \t\r\n") + 1);
}

}  // namespace

MMPayManager::MMPayManager() {
    init();
}

void MMPayManager::init() {
    if (std::exchange(isinit_, true)) return;
    auto& billing = rt::service<rt::Billing>();
    // Listening starts before init(), so that its report can't be missed.
    billing.addEventListener(rt::StatusEvent::STATUS, this, &MMPayManager::onStatus);
    billing.init(rt::settings().billingAppId, rt::settings().billingAppKey);
}

// A refused purchase raises no PayEvent.
void MMPayManager::purchase(const std::string& shopId) {
    if (!iapEnabled_) return;
    if (lastPurchaseId_) return rt::log("[IAP] in purchasing when purchase {}", *lastPurchaseId_);
    const Product* product = findProduct(shopId);
    if (!product) return rt::log("[IAP] {} has no pay code and is not billed", shopId);

    // Set before billing, so that a report arriving from then on counts as this purchase's result.
    lastPurchaseId_ = shopId;
    const std::string payCode = rt::settings().billingAppId + std::string(product->number);
    rt::service<rt::Billing>().bill(payCode, 1, kDescription);
    TKManager::PurchaseRequest(payCode, product->yuan, product->gems);
    rt::log("[IAP] start purchasing {}", shopId);
}

void MMPayManager::onStatus(rt::StatusEvent& report) {
    rt::log("evtlevel {}", report.level);
    rt::log("evtcode {}", report.code);
    const auto code = resultCode(report.level);
    if (!code) return;
    if (!lastPurchaseId_) {
        // Any other code leaves billing disabled if it was, and a later "100" can still enable it.
        if (*code != RESULT_INIT_SUCCEEDED) return rt::log("init fail");
        iapEnabled_ = true;
        return;
    }
    rt::log("returncode{}", *code);
    const bool paid = *code == RESULT_Pay_SUCCEEDED;
    if (paid) TKManager::PurchaseDone();
    dispatchEvent(PayEvent(paid ? PayEvent::PAY_SUCCESS : PayEvent::PAY_FAILED, *lastPurchaseId_));
    // Cleared only after the event, which needs the id. A purchase begun inside a listener is
    // therefore refused as one still under way.
    lastPurchaseId_.reset();
}

}  // namespace online
