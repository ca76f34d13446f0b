#pragma once

#include <optional>
#include <vector>

#include "app/MainValue.h"
#include "runtime/core/Json.h"

namespace app {

/// The `update` block of the start-up reply, checked.
struct UpdateOffer {
    /// Nothing unless the block has a version triple. Any other member that is unusable is left out.
    static std::optional<UpdateOffer> read(const rt::Json& block);

    VersionTriple version{};
    /// The levels to fetch again with a newer data revision.
    std::optional<std::vector<int>> revisedLevels;
    /// The triple to store after an update.
    std::optional<VersionTriple> versionToStore;
    std::optional<int> openMaxLevel;
};

}  // namespace app
