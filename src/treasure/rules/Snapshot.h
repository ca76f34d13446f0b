#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "treasure/rules/Level.h"

namespace treasure {

/// Everything that a level counts.
struct Counters {
    int score = 0;
    int superItemScore = 0;
    int move = 0;
    int blockoff = 0;  ///< only carried through snapshots
    int eraseBlock = 0;
    int lostBlock = 0;
    int allBlock = 0;
    int lostPet = 0;
    int savePet = 0;
    int allPet = 0;
    int buyMoveStep = 0;
    int userSelectSuperItem = 0;
    bool operator==(const Counters&) const = default;
};

/// The colour shown for each of kColours, in that order.
using ColourPermutation = std::array<int, kColours.size()>;

/// An interrupted level, as the save keeps it.
struct Snapshot {
    /// Checks and converts a stored record; on failure `problem` says what is wrong with it.
    static std::optional<Snapshot> read(const nlohmann::ordered_json& record, std::string& problem);
    nlohmann::ordered_json toJson() const;
    bool operator==(const Snapshot&) const = default;

    Counters counters;
    int selectLv = 0;
    int seed = 0;
    CodeGrid data;
    std::optional<ColourPermutation> randomArr;
    // The treasures that `data` cannot show, by their cell in it.
    std::vector<Cell> swallowed;  ///< inside an eater
    std::vector<Cell> released;   ///< out of a chest and not yet back on the board
};

}  // namespace treasure
