/*
 * Passes the game's milestones on to the analytics service. The account from Access and the order
 * id from PurchaseRequest are kept between calls, because LevelUp and PurchaseDone need them
 * later. The other reports go straight to the service.
 */
#include "online/stats/TKManager.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"
#include "runtime/device/Analytics.h"
#include "runtime/store/Settings.h"

namespace online {
namespace {

struct Tracking {
    rt::Ptr<rt::AnalyticsAccount> acount;
    std::string curOrderId;
};

Tracking& tracking() {
    return rt::scoped<Tracking>();
}

rt::Analytics& analytics() {
    return rt::service<rt::Analytics>();
}

}  // namespace

void TKManager::Access() {
    analytics().startTracking(rt::settings().analyticsAppKey, "移动mm");
    tracking().acount = analytics().setAccount(analytics().deviceId());
}

void TKManager::DeActive() {
    analytics().pauseTracking();
}

void TKManager::PurchaseRequest(const std::string& payCode, int yuan, int gems) {
    // The id is stored before the request goes out, so that PurchaseDone can quote the same one.
    // Device "ab" on the 7th gives "ab7".
    tracking().curOrderId = analytics().deviceId() + std::to_string(rt::localTime().day);
    analytics().chargeRequest({curOrderId(), payCode, yuan, "cny", gems, ""});
}

// Confirms the stored order id, so PurchaseRequest has to come first.
void TKManager::PurchaseDone() {
    analytics().chargeSuccess(curOrderId());
}

const std::string& TKManager::curOrderId() {
    return tracking().curOrderId;
}

void TKManager::TutorialComplete() {
    analytics().reward(1, "新手奖励");
}

void TKManager::LevelUp(int level) {
    // There is no account until Access has run, and a level reached before that is not reported.
    if (tracking().acount) tracking().acount->setLevel(level);
}

void TKManager::MisStart(int level) {
    analytics().missionBegin(std::to_string(level));
}

void TKManager::MisFinish(int level) {
    analytics().missionCompleted(std::to_string(level));
}

void TKManager::MisFail(int level, const std::string& reason) {
    analytics().missionFailed(std::to_string(level), reason);
}

}  // namespace online
