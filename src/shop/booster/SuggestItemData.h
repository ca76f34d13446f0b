#pragma once

#include "foundation/HashMap.h"
#include "runtime/core/Scope.h"

namespace shop {

/// Picks the booster to suggest.
class SuggestItemData {
public:
    static SuggestItemData& getInstance() { return rt::scoped<SuggestItemData>(); }

    SuggestItemData();

    /// Any candidate that the player has unlocked; -1 when there is none.
    int getSuggestItemId() const;

private:
    foundation::HashMap<int, int> unlockLevels_;
};

}  // namespace shop
