/*
 * Checks the rules by which level scores become stars, records and open map marks. The fixture
 * loads a new player before each test; the tests then put records or table rows in and read the
 * derived values back through the level manager, the user and the map data. Some results depend on
 * the player's highest level, so that is set before they are read.
 */
#include <pugixml.hpp>

#include "app/MainValue.h"
#include "data/PlayerFixture.h"
#include "data/levels/LevelDataManager.h"
#include "data/levels/MapData.h"

namespace data {
namespace {

using namespace testing;
using LevelProgressTest = PlayerFixture;

LevelDataManager& levels() {
    return LevelDataManager::getInstence();
}

TEST_F(LevelProgressTest, AThresholdCountsAsReachedOnEquality) {
    levels().setSingleLevelScoreData(4, {18000, 30000, 39000});
    for (const auto& [score, stars] : {std::pair{17999, 0}, {18000, 1}, {29999, 1}, {30000, 2}, {39000, 3}}) {
        EXPECT_EQ(levels().scoreToStar(4, score), stars) << score;
    }
    // This test gives level 5 no thresholds, so even 99999 points earn no star.
    EXPECT_EQ(levels().scoreToStar(5, 99999), 0);
}

TEST_F(LevelProgressTest, APassedLevelWithoutARecordCountsOneStar) {
    EXPECT_EQ(levels().getAllStars(), 0);
    EXPECT_EQ(levels().getMaxFinishLevel(), 0);

    user().setMaxLevel(5);
    EXPECT_EQ(levels().initULevelData({{1, {10, 3}}, {2, {10, 2}}, {4, {10, 1}}, {9, {10, 0}}}), 4);
    // Records give 3 + 2 + 1 + 0 = 6 stars. Level 3, below the highest level 5 and without a
    // record, adds one, which makes 7.
    EXPECT_EQ(levels().getAllStars(), 7);
    // The record of level 9 has no stars and does not raise the finished level.
    EXPECT_EQ(levels().getMaxFinishLevel(), 4);

    levels().setSigleULevelData(5, 10, 2);
    EXPECT_EQ(levels().getAllStars(), 9);
    EXPECT_EQ(levels().getMaxFinishLevel(), 5);
}

TEST_F(LevelProgressTest, LoadingKeepsTheBetterValuesButSettingStoresWhatItIsGiven) {
    levels().setSigleULevelData(7, 900, 1);
    levels().initULevelData({{7, {500, 3}}});
    // Loading merges field by field: 900 points stay from memory while the 3 stars come from the
    // loaded record.
    EXPECT_EQ(levels().getScoreByLevel(7), 900);
    EXPECT_EQ(levels().getStarsByLevel(7), 3);
    levels().setSigleULevelData(7, 100, 2);
    EXPECT_EQ(Storage::loadLevelData(), (LevelRecords{{7, {100, 2}}}));
}

TEST_F(LevelProgressTest, RegionsHoldTwentyLevelsAndMarksStopAtTheOpenLimit) {
    for (const auto& [level, region] : {std::pair{1, 1}, {20, 1}, {21, 2}, {320, 16}}) {
        EXPECT_EQ(user().getMapIdByLv(level), region) << level;
    }
    user().setMaxLevel(41);
    EXPECT_EQ(user().getMapIdByLv(), 3);
    EXPECT_TRUE(MapData::getMarkActiveByLevel(41));
    EXPECT_FALSE(MapData::getMarkActiveByLevel(42));
    // Level 41 is still the player's highest, but the open limit now ends below it.
    app::mainValue().GAME_OPENMAXLEVEL = 40;
    EXPECT_FALSE(MapData::getMarkActiveByLevel(41));
}

TEST_F(LevelProgressTest, MapRecordsAreFoundByLevelAndByRegion) {
    EXPECT_EQ(MapData::getTypeByLevel(10), -1);
    pugi::xml_document rows;
    rows.load_string(R"(<m><l level="10" mapId="1" status="2" mark="30,45.5"/><l level="9" mapId="1"/>
                         <l level="21" mapId="2"/></m>)");
    MapData::setMapName(rows.document_element());
    EXPECT_EQ(MapData::getTypeByLevel(10), 2);
    EXPECT_EQ(MapData::getMapByLevel(10)->Mark().y, 45.5);
    // The rows name level 10 before 9, yet the region's levels come out in ascending order.
    EXPECT_THAT(MapData::getLevelArysByMapID(1), ElementsAre(9, 10));
}

}  // namespace
}  // namespace data
