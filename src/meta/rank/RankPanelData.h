#pragma once

#include <vector>

#include "data/player/Friend.h"
#include "runtime/core/Scope.h"

namespace meta {

// PLACEHOLDER
/// The players of the rankings.
class RankPanelData {
public:
    static RankPanelData& getInstance() { return rt::scoped<RankPanelData>(); }

    void initFriendList(std::shared_ptr<data::Friend> entry) { friends_.push_back(std::move(entry)); }

private:
    std::vector<std::shared_ptr<data::Friend>> friends_;
};

}  // namespace meta
