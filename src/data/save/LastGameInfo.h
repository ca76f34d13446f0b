#pragma once

#include "data/save/SaveRecords.h"

namespace data {

/// The last-game slot as it was at start-up. The map soon overwrites the stored slot with its page, so an
/// interrupted level lives on here until the title screen resumes it.
struct LastGameInfo {
    static void loadDataFromStorage();
    static const std::optional<LastGame>& getData();
    static void setData(std::optional<LastGame> value);
    /// The held value when it is an interrupted level, else null.
    static const LevelSnapshot* getSnapshot();

    static void saveToStorage(const LevelSnapshot& snapshot);
};

}  // namespace data
