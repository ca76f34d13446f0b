#pragma once

#include <string>

#include "runtime/core/EventDispatcher.h"

namespace online {

/// A way to take money. It raises each result as a `PayEvent`.
class IPay : public rt::EventDispatcher {
public:
    virtual void init() = 0;
    virtual void purchase(const std::string& shopId) = 0;
};

}  // namespace online
