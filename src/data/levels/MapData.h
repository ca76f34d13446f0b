#pragma once

#include <array>
#include <vector>

#include "data/levels/Map.h"

namespace data {

/// The regions ("maps") of the level map, and a table of per-level map records that no shipped file fills.
struct MapData {
    static constexpr int kLevelsPerRegion = 20;

    /// Where the mark of an item that unlocks stands, relative to its level's mark.
    struct ItemMark {
        int kind, goodsId, x, y;
    };
    static constexpr std::array<ItemMark, 9> ACTIVE_ITEMMARK_POSITION{{{1, 139, 40, -40},
                                                                       {1, 129, 40, -40},
                                                                       {1, 135, 40, -40},
                                                                       {1, 138, 40, -40},
                                                                       {1, 130, 40, -40},
                                                                       {1, 1024, 40, -40},
                                                                       {2, 17, -40, -40},
                                                                       {3, 14, -40, -40},
                                                                       {3, 15, -40, -40}}};
    static constexpr std::array<Map::Point, 0> ANTPOINT{};

    /// The region of a level, from 1.
    static constexpr int getMapIdByLevel(int level) {
        return level / kLevelsPerRegion + (level % kLevelsPerRegion > 0 ? 1 : 0);
    }
    /// Whether the level is the first of its region.
    static constexpr bool getIsCompleteRegion(int level) {
        return getMapIdByLevel(level) != getMapIdByLevel(level - 1);
    }
    static int getUnlockedMaxMapID();
    static bool isMapIDUnlocked(int region) { return region <= getUnlockedMaxMapID(); }
    /// Whether the level is both unlocked and open.
    static bool getMarkActiveByLevel(int level);

    /// Fills the table with one record per child of the element.
    static void setMapName(const pugi::xml_node& rows);
    /// The same for the rows of one region.
    static void setSingleMapName(int region, const pugi::xml_node& rows);
    /// The level's record, or null.
    static const Map* getMapByLevel(int level);
    /// The record's status and head direction; -1 without a record.
    static int getTypeByLevel(int level);
    static int getMarkHeadDirByLevel(int level);
    /// The records of a region, or of the last open one for a region beyond it.
    static std::vector<Map> getMapAryByID(int region);
    /// The levels of a region's records, in rising order.
    static std::vector<int> getLevelArysByMapID(int region);
    /// 0 for a region without records.
    static int getMinLevelByMapID(int region);
    static int getMaxLevelByMapID(int region);
};

}  // namespace data
