/*
 * Follows the player between map and level through GameController: entering, leaving, failing to
 * enter and unlocking the next level. Scene name, music, child counts, lives and the playing flag
 * show whether a change was carried out completely. Other tests put level files into the storage
 * folder, where a sound download wins over the shipped copy and a damaged one is logged and passed
 * over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/Language.h"
#include "app/MainValue.h"
#include "app/load/LoadingManager.h"
#include "app/scene/GameController.h"
#include "app/scene/LevelFile.h"
#include "app/scene/MapManager.h"
#include "app/scene/SceneManager.h"
#include "app/ui/PanelManager.h"
#include "app/ui/UIEvent.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/save/Storage.h"
#include "runtime/core/Files.h"
#include "runtime/core/Json.h"
#include "support/GameHarness.h"

namespace app {
namespace {

using support::GameHarness;

GameController& controller() {
    return GameController::getInstance();
}

TEST(SceneFlow, EntersALevelAndLeavesItAnyNumberOfTimes) {
    GameHarness game({.maxLevel = 4});
    game.toMap();
    // Leaving with no level open must do nothing, and so must the second of the two calls further
    // down.
    controller().exitGame();  // with no level

    game.enterLevel(2);
    game.jump(2);
    EXPECT_EQ(game.device().music, "bg_game");
    EXPECT_EQ(MapManager::getInstance().numChildren(), 0);
    EXPECT_EQ(data::Storage::loadUserdata().playing, 1);
    // A score that just equals the second threshold already earns the second star.
    EXPECT_EQ(data::LevelDataManager::getInstence().scoreToStar(2, LevelFile::read(2)->starScore[1]), 2);

    // Entering again restarts the clock and keeps a single level. The 2 seconds from before are
    // not counted, and 59.9 seconds are cut to 59.
    controller().enterGame();
    game.jump(59.9);
    EXPECT_EQ(controller().getGamePlayTime(), 59);
    EXPECT_EQ(SceneManager::getInstance().numChildren(), 1);

    controller().exitGame();
    controller().exitGame();
    game.jump(2);
    EXPECT_EQ(mainValue().CURRENT_SCENE, "map_scene");
    EXPECT_EQ(game.device().music, "bg_map");
    EXPECT_EQ(SceneManager::getInstance().numChildren(), 0);
    EXPECT_EQ(MapManager::getInstance().numChildren(), 1);
    EXPECT_EQ(data::Storage::loadUserdata().playing, 0);
}

TEST(SceneFlow, ALevelThatCannotBeReadLeavesThePlayerOnTheMap) {
    GameHarness game;
    game.toMap();
    mainValue().setSELECTED_LEVEL(999);
    mainValue().mxPanelManager->addStartPanel();
    game.settle();
    // The panel already tells the player that the level cannot be read, and its play button then
    // costs no life.
    EXPECT_TRUE(game.find(Language::getLanguage("dialogLevelStart_unreadable")));
    game.tapButton(Language::getLanguage("button_play"));
    game.advance(2);
    EXPECT_EQ(data::user().getLife(), 10);
    EXPECT_FALSE(LoadingManager::getInstance().isGameLoading());
    EXPECT_EQ(mainValue().CURRENT_SCENE, "map_scene");

    // Should the file go between the panel and the level.
    LoadingManager::getInstance().addGameLoading();
    controller().enterGame();
    EXPECT_TRUE(game.logged("999.json"));
    EXPECT_EQ(mainValue().CURRENT_SCENE, "map_scene");
    EXPECT_FALSE(LoadingManager::getInstance().isGameLoading());

    game.restartToMap();
    // A playing flag left behind by the failed entry would cost a life at this start.
    EXPECT_EQ(data::user().getLife(), 10);
}

TEST(SceneFlow, ARefusedLevelFileSaysWhyOnceAStart) {
    GameHarness game({.maxLevel = 25});
    // Refused for a key that is far too long to be logged whole.
    rt::Json level = rt::Json::parse(rt::readFile(rt::applicationPath("Level/5.json")).value());
    level["dropdown"] = true;
    // The key is 100 << 10 = 102400 characters long, far above the limit for a log line checked
    // below.
    level["random"] = {{std::string(100 << 10, 'k'), 1}};
    support::writeFile(rt::storagePath("5.json"), level.dump());
    const auto linesSaid = [&] {
        return std::ranges::count_if(game.log(), [](const std::string& line) {
            return line.find("5.json") != std::string::npos &&
                   line.find("using the shipped copy") != std::string::npos;
        });
    };
    for (int run = 1; run <= 2; ++run) {
        run == 1 ? game.toMap() : game.restartToMap();
        mainValue().setSELECTED_LEVEL(5);
        mainValue().mxPanelManager->addStartPanel();
        game.settle();
        game.tapButton(Language::getLanguage("button_play"));
        game.waitForLevel();
        EXPECT_EQ(mainValue().CURRENT_SCENE, "game_scene");
        // The log runs on over the restart, so the count equals the number of starts: one line
        // each, although both the panel and the level need the file.
        EXPECT_EQ(linesSaid(), run);
        EXPECT_LT(std::ranges::max(game.log(), {}, &std::string::size).size(), 4096u + 100);
        controller().exitGame();
    }
}

TEST(SceneFlow, ADownloadedLevelWinsUnlessItIsDamaged) {
    GameHarness game;
    // Level 7 gets the content of level 1, so a board equal to level 1's proves that the download
    // was used.
    support::writeFile(rt::storagePath("7.json"), rt::readFile(rt::applicationPath("Level/1.json")).value());
    support::writeFile(rt::storagePath("8.json"), R"({"data": "none"})");
    EXPECT_EQ(LevelFile::read(7).value().data, LevelFile::read(1).value().data);
    // The board is a text instead of lines, so the shipped level 8 is read and the damage logged.
    EXPECT_TRUE(LevelFile::read(8));
    EXPECT_TRUE(game.logged("8.json"));
}

TEST(SceneFlow, UnlocksTheNextLevelUnlessAGateOrTheEndIsInTheWay) {
    struct Case {
        int highest, selected;
        bool gatePassed;
        int highestAfter, comingSoon;
    };
    GameHarness game;
    game.toMap();
    int announced = 0;
    UIEvent::addEventListener(UIEvent::UI_FRESHSTARS, nullptr, [&](UIEvent&) { ++announced; });
    // Winning the highest level opens the next, and winning an older one changes nothing. Level 20
    // needs its gate passed first, and after 320 there is only the coming-soon mark.
    for (const Case& c : {Case{15, 15, false, 16, 0},
                          {15, 12, false, 15, 0},
                          {20, 20, false, 20, 0},
                          {20, 20, true, 21, 0},
                          {320, 320, true, 320, 1}}) {
        data::user().setMaxLevel(c.highest);
        data::Storage::saveBlockData(c.gatePassed);
        mainValue().setSELECTED_LEVEL(c.selected);
        mainValue().GAME_HASNEWLEVEL = true;
        controller().hasNewLevel();
        // The flag is used up even when nothing was unlocked, so one win cannot count twice.
        EXPECT_FALSE(mainValue().GAME_HASNEWLEVEL);
        EXPECT_EQ(data::user().getMaxLevel(), c.highestAfter);
        EXPECT_EQ(data::user().getComeSoonType(), c.comingSoon);
    }
    // One event for each of the five calls, whether or not a level was unlocked.
    EXPECT_EQ(announced, 5);
}

}  // namespace
}  // namespace app
