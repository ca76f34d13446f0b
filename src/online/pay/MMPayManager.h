#pragma once

#include <optional>

#include "online/pay/IPay.h"

namespace rt {
class StatusEvent;
}

namespace online {

/// Carrier billing: one purchase at a time, and none before the service has said that it is ready.
class MMPayManager : public IPay {
public:
    static constexpr std::string_view RESULT_INIT_SUCCEEDED = "100";
    static constexpr std::string_view RESULT_Pay_SUCCEEDED = "102";

    /// Initialises the service at once.
    MMPayManager();

    void init() final;
    void purchase(const std::string& shopId) override;

    bool isinit() const { return isinit_; }

private:
    void onStatus(rt::StatusEvent& report);

    bool isinit_ = false;
    bool iapEnabled_ = false;
    /// The purchase under way.
    std::optional<std::string> lastPurchaseId_;
};

}  // namespace online
