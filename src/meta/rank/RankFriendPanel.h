#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace meta {

struct RankData;

// PLACEHOLDER
/// The overlay for a rise in the ranking.
class RankFriendPanel : public toolkit::AUI {
public:
    static RankFriendPanel& getInstance() { return rt::scoped<RankFriendPanel>(); }

    void setData(int /*level*/, const RankData& /*rankData*/, bool /*applyNewLevel*/ = true) {}
};

}  // namespace meta
