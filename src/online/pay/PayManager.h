#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace online {

class IPay;
class PayEvent;

/// Sells the packs that cost money, and grants them once they are paid.
class PayManager : public rt::Object {
public:
    static PayManager& getInstance();

    /// Sets billing up, once. Until then nothing is sold.
    void init();

    /// Starts the purchase of a gem pack ("5" to "10") or a starter pack ("11", "12"). The player learns of a
    /// success through the grant, and of nothing else.
    void purchase(const std::string& shopId);

private:
    void onPaySuccess(PayEvent& event);

    rt::Ptr<IPay> payInstance_;
};

}  // namespace online
