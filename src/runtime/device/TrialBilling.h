#pragma once

#include "runtime/device/Billing.h"

namespace rt {

/// Stands in for a carrier: it asks the player, says that no money is taken, and takes none.
/// With the setting "trialBilling" off it never becomes ready.
class TrialBilling : public Billing {
public:
    void init(const std::string& appId, const std::string& appKey) override;
    void bill(const std::string& payCode, int quantity, const std::string& description) override;

private:
    void report(const char* code, const char* level);

    bool ready_ = false;
};

}  // namespace rt
