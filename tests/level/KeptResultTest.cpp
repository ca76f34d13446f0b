/*
 * Ends the run at chosen moments of a level, starts the game again and compares what the save
 * brought back. A snapshot stored beforehand must be gone once the level is decided, and must
 * return while the level is still open. The tests read results from records(), gems and lives from
 * the player's data, and the board from the rules. A step that writes, such as a completed payment
 * or leaving the game, has to come before the end of the run for its effect to last.
 */
#include "data/save/LastGameInfo.h"
#include "data/save/Storage.h"
#include "data/tables/Goods.h"
#include "level/Table.h"
#include "level/hud/RewardScore.h"
#include "level/rescue/OfferPanel.h"
#include "level/result/GameResultPanel.h"

// The bonus and the banner take seconds before the result dialog comes. What the result gives must outlive
// a run that ends in them, and the level must not come back as an interrupted one.
namespace level {
namespace {

data::LevelDataManager& records() {
    return data::LevelDataManager::getInstence();
}

/// A snapshot of the level in the save, as leaving the game for a while writes.
void storeSnapshot(support::GameHarness& game) {
    // Going inactive writes the snapshot and coming back resumes play. Without a snapshot the info
    // holds an int.
    game.setActive(false);
    game.setActive(true);
    ASSERT_FALSE(std::holds_alternative<int>(data::Storage::getLastGameInfo()));
}

/// Ends the run, and starts the next one up to its title screen.
void endAndStartAgain(support::GameHarness& game, const std::function<void(support::GameHarness&)>& end) {
    end(game);
    game.start();
    game.toTitle();
}

/// Won on its second pair, with a lone block left that ends it.
LevelDraft wonWithABlockLeft() {
    // Three blocks give 90 and two give 40, so 130 passes the first threshold before the bonus,
    // while 8000 needs the bonus. The lone 4 has no partner and ends the level.
    return {.lines = {{1, 1, 1, 2, 2, 4}}, .stars = {100, 200, 8000}};
}

TEST(KeptResultTest, AWinOutlivesAnyEndOfTheRunBeforeItsDialog) {
    const struct {
        const char* moment;
        std::function<bool(support::GameHarness&)> shows;
    } moments[] = {
        {"bonus", [](support::GameHarness& game) { return game.find<RewardScore>() != nullptr; }},
        {"banner", [](support::GameHarness& game) { return game.find<GameResultPanel>() != nullptr; }},
        {"dialog", [](support::GameHarness& game) { return game.find<EndPanel>() != nullptr; }},
    };
    for (const auto& [moment, shows] : moments) {
        for (const auto& [how, end] : kRunEnds) {
            SCOPED_TRACE(testing::Message() << how << " in the " << moment);
            Table table(wonWithABlockLeft());
            // The remaining columns close up to the left, so the second tap on {8, 0} meets the
            // pair of 2s.
            table.player.play({8, 0});
            // The snapshot is stored before the deciding tap, as otherwise its absence after the
            // restart would prove nothing.
            storeSnapshot(table.game);
            table.player.tapCell({8, 0});
            ASSERT_TRUE(table.game.advanceUntil([&] { return shows(table.game); }));
            table.game.advance(0.2);

            endAndStartAgain(table.game, end);
            EXPECT_FALSE(data::LastGameInfo::getSnapshot());
            // 130 from the two groups and 8333 from the bonus make 8463, over the third threshold.
            // It must be stored whole even when the run ends while the bonus still shows.
            EXPECT_EQ(records().getScoreByLevel(kLevel), 130 + 8333);
            EXPECT_EQ(records().getStarsByLevel(kLevel), 3);
            EXPECT_EQ(data::user().getMaxLevel(), kLevel + 1);
            EXPECT_EQ(table.lives(), 6) << "the level's life came back, and leaving cost none";
        }
    }
}

TEST(KeptResultTest, ALossIsNotPlayedAgainNorChargedTwice) {
    for (const auto& [how, end] : kRunEnds) {
        SCOPED_TRACE(how);
        // Two blocks cannot bring 25,000 points, so clearing the board loses the level.
        Table table({.lines = {{1, 1}}, .stars = {25'000, 26'000, 27'000}});
        storeSnapshot(table.game);
        table.player.tapCell({8, 0});
        ASSERT_TRUE(table.game.advanceUntil([&] { return table.game.find<GameResultPanel>() != nullptr; }));

        endAndStartAgain(table.game, end);
        EXPECT_FALSE(data::LastGameInfo::getSnapshot());
        EXPECT_EQ(records().getStarsByLevel(kLevel), 0);
        EXPECT_EQ(data::user().getMaxLevel(), kLevel);
        EXPECT_EQ(table.lives(), 5);
    }
}

TEST(KeptResultTest, ARefillLevelIsWonAsItsBombsBeginAndTheirPointsFollow) {
    const auto inTheBombs = [] { return GameUI::Core().rules().isBombPhase(); };
    const auto inTheBanner = [](support::GameHarness& game) {
        return game.find<GameResultPanel>() != nullptr;
    };
    for (const auto& [how, end] : kRunEnds) {
        SCOPED_TRACE(how);
        // The first move scores 40 and wins with three moves left, which turn into bombs that give
        // 1000 each for their flight: 3040, over the second threshold of 3000.
        Table table(refillLevel(4, {40, 3000, 900'000}));
        storeSnapshot(table.game);
        table.player.tapCell({8, 0});
        ASSERT_TRUE(table.game.advanceUntil(inTheBombs));
        table.game.advance(0.5);

        endAndStartAgain(table.game, end);
        EXPECT_FALSE(data::LastGameInfo::getSnapshot()) << "the level does not come back";
        EXPECT_EQ(records().getScoreByLevel(kLevel), 40 + 3 * 1000) << "the points of the three flights";
        EXPECT_EQ(records().getStarsByLevel(kLevel), 2);
        EXPECT_EQ(data::user().getMaxLevel(), kLevel + 1);
        EXPECT_EQ(table.lives(), 5);
    }

    // This run waits out the bombs. What they blow up adds to the 3040, and the stored score must
    // follow it to the end.
    Table table(refillLevel(4, {40, 3000, 900'000}));
    table.player.tapCell({8, 0});
    ASSERT_TRUE(table.game.advanceUntil([&] { return inTheBanner(table.game); }));
    const int scored = table.rules().Score();
    ASSERT_GT(scored, 3040);
    table.game.kill();
    table.game.start();
    table.game.toTitle();
    EXPECT_EQ(records().getScoreByLevel(kLevel), scored);
}

TEST(KeptResultTest, TheDialogShowsTheStoredWinAndItsLifeLandsOnce) {
    Table table(wonWithABlockLeft());
    table.player.play({8, 0});
    table.player.tapCell({8, 0});
    // The level is decided before the dialog comes: the life is already granted, but still counted
    // as on its way.
    ASSERT_TRUE(table.game.advanceUntil([] { return GameUI::GetInstance().isDecided(); }));
    EXPECT_EQ(table.lives(), 5) << "the returned life shows when its heart lands";
    EXPECT_EQ(data::user().getLivesOnTheWay(), 1);

    ASSERT_TRUE(table.player.waitForResult());
    EXPECT_TRUE(table.game.find("8463"));
    EXPECT_TRUE(table.game.find("历史最高:8463"));
    table.game.advance(2);
    // The life is added once: 6 when the heart has landed, and 6 again after a restart.
    EXPECT_EQ(table.lives(), 6);
    table.game.restartToTitle();
    EXPECT_EQ(table.lives(), 6);
}

/// With pairs enough to stay playable, on a level that drops nothing new.
LevelDraft boardForBoosters() {
    return {.lines = {{16, 4, 16, 8, 16, 4, 1, 1, 1}, {4, 16, 8, 4, 8, 16, 2, 2, 2}}, .stars = kOutOfReach};
}

TEST(KeptResultTest, WhatIsPaidInALevelComesBackWithItAfterAKill) {
    using namespace data::GoodsId;
    // Builds a payment step. The id and the cell are captured by copy, as the step runs after this
    // call has returned.
    const auto useBooster = [](int id, treasure::Cell cell = {7, 1}) {
        return [id, cell](Table& table) {
            table.player.tapBooster(id);
            table.player.tapCell(cell);
        };
    };
    const auto buyOffer = [](treasure::Cell tap, const char* buy) {
        return [tap, buy](Table& table) {
            // The move must first bring the offer, and the panel is waited for before its button
            // is tapped.
            table.player.play(tap);
            ASSERT_TRUE(table.game.waitForPanel<OfferPanel>());
            table.game.tapButton(buy);
        };
    };
    LevelDraft gauge = boardForBoosters();
    // One group of three gives the 90 points that fill the gauge.
    gauge.superItem = {kHammer, 90};
    const struct {
        const char* what;
        LevelDraft draft;
        std::map<int, int> stock;
        int price;
        std::function<void(Table&)> pay;
    } purchases[] = {
        {"a hammer bought", boardForBoosters(), {}, 2, useBooster(kHammer)},
        {"a hammer that leaves the board stuck",
         {.lines = {{1, 2, 4, 8, 1}}, .stars = kOutOfReach},
         {},
         2,
         useBooster(kHammer, {8, 0})},
        {"a hammer from stock", boardForBoosters(), {{kHammer, 1}}, 0, useBooster(kHammer)},
        {"a colour cube bought, whose blast waits", boardForBoosters(), {}, 4, useBooster(kCube)},
        {"the gauge's free item",
         gauge,
         {},
         0,
         [](Table& table) {
             table.player.play({8, 8});
             table.player.tapGauge();
             table.player.tapCell({7, 1});
         }},
        {"extra moves", refillLevel(1, kOutOfReach), {}, 3, buyOffer({8, 0}, "购买")},
        {"a restore",
         {.lines = tallMapUnder({1, 1}), .stars = kOutOfReach, .clearPercent = 95},
         {},
         5,
         buyOffer({0, 0}, "恢复")},
    };
    for (const auto& [what, draft, stock, price, pay] : purchases) {
        SCOPED_TRACE(what);
        Table table(draft, {.maxLevel = kLevel, .gems = 20, .lives = 5, .items = stock});
        pay(table);
        // Lets the effects end before the values are read, so that the comparison is with a board
        // at rest.
        table.game.advance(1);
        table.player.waitUntilSettled();
        const auto paid = std::tuple(table.gems(), data::user().getUserItemCount(kHammer), table.lives());
        // Kept as a copy, because the restart below builds the state anew.
        const treasure::Snapshot played = table.rules().getGameData();
        EXPECT_EQ(paid, std::tuple(20 - price, 0, 5));

        // The kill comes without leaving the game first, so what returns must have been written
        // during play.
        table.game.kill();
        table.game.start();
        table.game.toMap();
        table.game.waitForLevel();
        ASSERT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::GAME_SCENE) << "the level came back";
        table.player.waitUntilSettled();
        EXPECT_EQ(std::tuple(table.gems(), data::user().getUserItemCount(kHammer), table.lives()), paid)
            << "and cost no further life";
        EXPECT_EQ(table.rules().getGameData().counters, played.counters);
        EXPECT_EQ(table.rules().getGameData().data, played.data);
    }
}

TEST(KeptResultTest, ACubeBoughtAndKilledBeforeItsBlastCostsNothingAndTheLevelComesBackAsStored) {
    using namespace data::GoodsId;
    const struct {
        const char* point;
        std::function<void(Table&)> store;
        int gems;
    } points[] = {
        {"on the way out and back", [](Table& table) { storeSnapshot(table.game); }, 20},
        {"with a hammer that was paid for",
         [](Table& table) {
             table.player.tapBooster(kHammer);
             table.player.tapCell({8, 0});
             table.game.advance(1);
             table.player.waitUntilSettled();
         },
         18},
    };
    for (const auto& [point, store, gems] : points) {
        SCOPED_TRACE(point);
        Table table(boardForBoosters(), {.maxLevel = kLevel, .gems = 20, .lives = 5});
        store(table);
        const auto* last = std::get_if<data::LevelSnapshot>(&data::Storage::getLastGameInfo());
        ASSERT_TRUE(last) << "the level is stored";
        // A copy, as last points into the storage, which changes with later writes.
        const data::LevelSnapshot stored = *last;
        ASSERT_EQ(table.gems(), gems);

        // The price is written only once the blast is on the board.
        table.player.tapBooster(kCube);
        table.player.tapCell({7, 1});
        // After 0.05 seconds the blast is still pending: the 4 gems are gone in memory but not yet
        // from the save.
        table.game.advance(0.05);
        ASSERT_TRUE(GameUI::Core().rules().isBlastPending());
        ASSERT_EQ(table.gems(), gems - 4);
        table.game.kill();

        table.game.start();
        table.game.toTitle();
        const auto* kept = data::LastGameInfo::getSnapshot();
        ASSERT_TRUE(kept) << "the level is still stored";
        // The board and the counters must be from before the cube, and so must the gems checked
        // below. A save with one but not the other would charge for nothing or give a cube away.
        EXPECT_EQ(std::tuple(kept->counters, kept->data), std::tuple(stored.counters, stored.data))
            << "as it was stored before the cube";
        table.game.toMap();
        table.game.waitForLevel();
        ASSERT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::GAME_SCENE) << "the level came back";
        EXPECT_EQ(std::tuple(table.gems(), data::user().getUserItemCount(kCube), table.lives()),
                  std::tuple(gems, 0, 5))
            << "nothing was paid, and no further life";
    }
}

TEST(KeptResultTest, ACubeStillToGoOffWhenTheGameIsLeftComesBackGoneOff) {
    for (const auto& [how, end] : kRunEnds) {
        SCOPED_TRACE(how);
        Table table(boardForBoosters(), {.maxLevel = kLevel, .gems = 20, .lives = 5});
        table.player.tapBooster(data::GoodsId::kCube);
        table.player.tapCell({7, 1});
        table.game.advance(0.05);
        ASSERT_TRUE(GameUI::Core().rules().isBlastPending());
        // Unlike a bare kill, leaving the game first stores the purchase with its blast still due.
        // The 4 gems therefore stay spent, and the blast must have happened once the level is back
        // and settled.
        table.game.setActive(false);

        endAndStartAgain(table.game, end);
        table.game.toMap();
        table.game.waitForLevel();
        ASSERT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::GAME_SCENE) << "the level came back";
        table.player.waitUntilSettled();
        EXPECT_EQ(std::tuple(table.gems(), table.lives()), std::tuple(16, 5));
        EXPECT_GT(table.rules().EraseBlock(), 0) << "the cube that was paid for has gone off";
    }
}

}  // namespace
}  // namespace level
