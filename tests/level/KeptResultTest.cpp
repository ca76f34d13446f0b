#include "data/save/LastGameInfo.h"
#include "data/save/Storage.h"
#include "level/Table.h"
#include "level/hud/RewardScore.h"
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
    game.setActive(false);
    game.setActive(true);
    ASSERT_FALSE(std::holds_alternative<int>(data::Storage::getLastGameInfo()));
}

const struct {
    const char* how;
    std::function<void(support::GameHarness&)> end;
} kEnds[] = {
    {"closed", [](support::GameHarness& game) { game.quit(); }},
    {"killed", [](support::GameHarness& game) { game.kill(); }},
    {"sent away, then killed",
     [](support::GameHarness& game) {
         game.setActive(false);
         game.kill();
     }},
};

/// Ends the run, and starts the next one up to its title screen.
void endAndStartAgain(support::GameHarness& game, const std::function<void(support::GameHarness&)>& end) {
    end(game);
    game.start();
    game.toTitle();
}

/// Won on its second pair, with a lone block left that ends it.
LevelDraft wonWithABlockLeft() {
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
        for (const auto& [how, end] : kEnds) {
            SCOPED_TRACE(testing::Message() << how << " in the " << moment);
            Table table(wonWithABlockLeft());
            table.player.play({8, 0});
            storeSnapshot(table.game);
            table.player.tapCell({8, 0});
            ASSERT_TRUE(table.game.advanceUntil([&] { return shows(table.game); }));
            table.game.advance(0.2);

            endAndStartAgain(table.game, end);
            EXPECT_FALSE(data::LastGameInfo::getSnapshot());
            EXPECT_EQ(records().getScoreByLevel(kLevel), 130 + 8333);
            EXPECT_EQ(records().getStarsByLevel(kLevel), 3);
            EXPECT_EQ(data::user().getMaxLevel(), kLevel + 1);
            EXPECT_EQ(table.lives(), 6) << "the level's life came back, and leaving cost none";
        }
    }
}

TEST(KeptResultTest, ALossIsNotPlayedAgainNorChargedTwice) {
    for (const auto& [how, end] : kEnds) {
        SCOPED_TRACE(how);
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
    for (const auto& [how, end] : kEnds) {
        SCOPED_TRACE(how);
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
    ASSERT_TRUE(table.game.advanceUntil([] { return GameUI::GetInstance().hasResult(); }));
    EXPECT_EQ(table.lives(), 5) << "the returned life shows when its heart lands";
    EXPECT_EQ(data::user().getLivesOnTheWay(), 1);

    ASSERT_TRUE(table.player.waitForResult());
    EXPECT_TRUE(table.game.find("8463"));
    EXPECT_TRUE(table.game.find("历史最高:8463"));
    table.game.advance(2);
    EXPECT_EQ(table.lives(), 6);
    table.game.restartToTitle();
    EXPECT_EQ(table.lives(), 6);
}

}  // namespace
}  // namespace level
