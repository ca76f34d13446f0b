#pragma once

#include "level/common/Shell.h"
#include "treasure/unit/Unit.h"

namespace level {

/// What follows from an erase outside the board and its displays.
struct EraseFeedback {
    /// Ends the tutorial step that was waiting for an erase.
    static void advanceTutorial();
    /// Explains the loss of these pieces, while the player has reminders left.
    static void remindOfLoss(const treasure::UnitList& lost);
    /// The sound of an erase that starts with this piece.
    static Sound::Effect soundOf(const treasure::Unit& first);
};

}  // namespace level
