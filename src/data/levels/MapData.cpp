/*
 * Answers questions about regions and level marks from two sources: the limits, which are the
 * player's highest level and the open maximums, and a table of records keyed by level. The region
 * queries filter a copy of that table and build on each other, so with an empty table they return
 * empty lists and 0.
 */
#include "data/levels/MapData.h"

#include <algorithm>
#include <pugixml.hpp>

#include "app/MainValue.h"
#include "data/DataManager.h"
#include "runtime/core/Scope.h"

namespace data {
namespace {

struct MapTable : foundation::HashMap<int, Map> {};

std::vector<Map> recordsOf(int region) {
    std::vector<Map> records = rt::scoped<MapTable>().values();
    // Erases from the local copy only; the shared table keeps its records.
    std::erase_if(records, [&](const Map& record) { return record.MapID() != region; });
    return records;
}

}  // namespace

int MapData::getUnlockedMaxMapID() {
    // With 20 levels to a region, level 40 still lies in region 2 and level 41 opens region 3.
    return getMapIdByLevel(user().getMaxLevel());
}

bool MapData::getMarkActiveByLevel(int level) {
    // Both limits count: with level 30 unlocked but only 25 open, level 26 is inactive.
    return level <= user().getMaxLevel() && level <= app::mainValue().GAME_OPENMAXLEVEL;
}

void MapData::setMapName(const pugi::xml_node& rows) {
    for (const pugi::xml_node row : rows) {
        const Map record(row);
        rt::scoped<MapTable>().put(record.Level(), record);
    }
}

void MapData::setSingleMapName(int region, const pugi::xml_node& rows) {
    for (const pugi::xml_node row : rows) {
        if (const Map record(row); record.MapID() == region)
            rt::scoped<MapTable>().put(record.Level(), record);
    }
}

const Map* MapData::getMapByLevel(int level) {
    return rt::scoped<MapTable>().get(level);
}

int MapData::getTypeByLevel(int level) {
    const Map* record = getMapByLevel(level);
    return record ? record->Status() : -1;
}

int MapData::getMarkHeadDirByLevel(int level) {
    const Map* record = getMapByLevel(level);
    return record ? record->Head() : -1;
}

std::vector<Map> MapData::getMapAryByID(int region) {
    // With 5 as the last open region, a request for region 7 returns the records of region 5.
    return recordsOf(std::min(region, app::mainValue().GAME_OPENMAXMAP));
}

std::vector<int> MapData::getLevelArysByMapID(int region) {
    std::vector<int> levels;
    for (const Map& record : recordsOf(region)) levels.push_back(record.Level());
    // The minimum and maximum lookups take the front and back of this list, so they depend on the
    // sorting.
    std::ranges::sort(levels);
    return levels;
}

int MapData::getMinLevelByMapID(int region) {
    const std::vector<int> levels = getLevelArysByMapID(region);
    return levels.empty() ? 0 : levels.front();
}

int MapData::getMaxLevelByMapID(int region) {
    const std::vector<int> levels = getLevelArysByMapID(region);
    return levels.empty() ? 0 : levels.back();
}

}  // namespace data
