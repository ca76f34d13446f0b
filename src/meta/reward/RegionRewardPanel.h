#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace meta {

// PLACEHOLDER
/// The reward for finishing a region.
class RegionRewardPanel : public toolkit::AUI {
public:
    static RegionRewardPanel& getInstance() { return rt::scoped<RegionRewardPanel>(); }

    /// False when the level has no reward.
    bool setData(int /*level*/) { return false; }
    void addGainRewardPanel() {}
};

}  // namespace meta
