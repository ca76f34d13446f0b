#pragma once

#include "data/save/SaveRecords.h"

namespace data {

/// The last-game slot as it was read at start-up: an interrupted level waits here for the title screen's
/// start button, which resumes it, while the save keeps it until the level is decided.
struct LastGameInfo {
    static void loadDataFromStorage();
    static const std::optional<LastGame>& getData();
    static void setData(std::optional<LastGame> value);
    /// The held value when it is an interrupted level, else null.
    static const LevelSnapshot* getSnapshot();
    /// The interrupted level in the save itself, if any.
    static const LevelSnapshot* getStored();

    static void saveToStorage(const LevelSnapshot& snapshot);
};

}  // namespace data
