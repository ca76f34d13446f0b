/*
 * Declares the calls an analytics service has to answer, as pure interfaces without behaviour.
 * `setAccount` hands back the account object through which the level is reported, while missions,
 * charges and rewards go to the service itself.
 */
#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace rt {

class AnalyticsAccount {
public:
    virtual ~AnalyticsAccount() = default;
    virtual void setLevel(int level) = 0;
};

// Describes an order when it is placed. `chargeSuccess` later carries only the `orderId`, so that
// id has to be the same in both calls.
struct ChargeRequest {
    std::string orderId;
    std::string productId;
    int money = 0;
    std::string currencyType;
    int virtualCurrency = 0;
    std::string paymentType;
};

/// The game-analytics service, handed in with `provide`.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void startTracking(const std::string& appKey, const std::string& channel) = 0;
    virtual void pauseTracking() = 0;
    virtual std::string deviceId() = 0;
    virtual Ptr<AnalyticsAccount> setAccount(const std::string& accountId) = 0;
    virtual void missionBegin(const std::string& missionId) = 0;
    virtual void missionCompleted(const std::string& missionId) = 0;
    virtual void missionFailed(const std::string& missionId, const std::string& reason) = 0;
    virtual void chargeRequest(const ChargeRequest& request) = 0;
    virtual void chargeSuccess(const std::string& orderId) = 0;
    virtual void reward(int virtualCurrency, const std::string& reason) = 0;
};

}  // namespace rt
