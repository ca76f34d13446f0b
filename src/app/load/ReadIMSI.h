#pragma once

#include <string>

#include "runtime/core/Scope.h"

namespace app {

/// The subscriber identity of the device's SIM card.
class ReadIMSI {
public:
    static ReadIMSI& getInstance() { return rt::scoped<ReadIMSI>(); }

    /// Empty without a card, and a desktop has none.
    std::string getIMSI() const { return {}; }
};

}  // namespace app
