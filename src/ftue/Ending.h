#pragma once

namespace ftue {

/// Why a step ends, which decides whether its follow-up can be done.
enum class Ending {
    Done,
    SlotTapped,  ///< the player has taken a booster from the bar
    Covered,     ///< a panel has come between the player and the level
};

}  // namespace ftue
