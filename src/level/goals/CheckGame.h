#pragma once

#include "treasure/rules/Level.h"

namespace level {

// PLACEHOLDER
struct CheckGame {
    struct Goal {
        std::string_view key;
        int value;
    };
    static std::vector<Goal> getGameCondition(const treasure::Level* level) {
        std::vector<Goal> goals{{"dialogPointsSuccessful", level->starScore[0]}};
        if (level->blockoff > 0) goals.push_back({"dialogBlocksSuccessful", level->blockoff});
        if (level->securenum > 0) goals.push_back({"dialogTreasuresSuccessful", level->securenum});
        return goals;
    }
};

}  // namespace level
