#pragma once

#include "runtime/core/Scope.h"

namespace shop {

// PLACEHOLDER
/// Picks the booster to suggest.
class SuggestItemData {
public:
    static SuggestItemData& getInstance() { return rt::scoped<SuggestItemData>(); }

    /// -1 when there is none.
    int getSuggestItemId() { return -1; }
};

}  // namespace shop
