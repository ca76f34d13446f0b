#include "data/save/LastGameInfo.h"
#include "data/save/Storage.h"
#include "data/tables/Goods.h"
#include "level/Table.h"
#include "level/rescue/MovesPanel.h"
#include "runtime/store/LocalStore.h"

// Once a level is in the save, the save follows it move by move: a run that ends, however it ends, never
// brings the level back older than its board was.
namespace level {
namespace {

/// Moves enough for a few turns, and stars out of reach, so that the level ends only at the moves offer.
LevelDraft shortRefillLevel() {
    return refillLevel(6, {90'000, 91'000, 92'000});
}

/// The level's own, at home on level 40, with a hammer bought and used, which stores the level.
struct HammeredLevel {
    HammeredLevel() {
        table.player.tapBooster(data::GoodsId::kHammer);
        table.player.tapCell({7, 1});
        table.player.waitUntilSettled();
        table.game.advance(0.2);
        EXPECT_EQ(Table::gems(), 498);
        EXPECT_TRUE(data::LastGameInfo::getStored()) << "the hammer stored the level";
    }

    /// Ends the run, starts the next one and waits until the level is back.
    void endAndResume(const std::function<void(support::GameHarness&)>& end) {
        played = Table::rules().getGameData();
        end(table.game);
        table.game.start();
        table.game.toMap();
        table.game.waitForLevel();
        ASSERT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::GAME_SCENE) << "the level came back";
        table.player.waitUntilSettled();
    }

    void expectAsPlayed() const {
        EXPECT_EQ(Table::rules().getGameData().counters, played.counters);
        EXPECT_EQ(Table::rules().getGameData().data, played.data);
        EXPECT_EQ(std::tuple(Table::gems(), Table::lives()), std::tuple(498, 10)) << "nothing paid twice";
    }

    Table table{shortRefillLevel(), {.maxLevel = 40, .gems = 500, .lives = 10}, kLevel};
    treasure::Snapshot played;
};

TEST(StoredLevelTest, ComesBackAtItsLastSettledMoveAfterEveryKill) {
    HammeredLevel level;
    for (int move = 0; move < 3; ++move) ASSERT_TRUE(level.table.player.playBotMove());
    level.endAndResume(&support::GameHarness::kill);
    level.expectAsPlayed();
    ASSERT_GT(level.played.counters.move, 0) << "moves had been played";

    ASSERT_TRUE(level.table.player.playBotMove());
    level.endAndResume(&support::GameHarness::kill);
    level.expectAsPlayed();
}

TEST(StoredLevelTest, OutOfMovesComesBackToTheOfferAgain) {
    for (const auto& [how, end] : kRunEnds) {
        SCOPED_TRACE(how);
        HammeredLevel level;
        level.table.player.playWithBot();
        ASSERT_TRUE(level.table.game.waitForPanel<MovesPanel>());
        level.table.game.advance(1);

        level.endAndResume(end);
        level.expectAsPlayed();
        EXPECT_EQ(Table::rules().LeftMove(), 0);
        EXPECT_TRUE(level.table.game.waitForPanel<MovesPanel>()) << "the board is judged again";
    }
}

/// The writes of the store while `during` runs.
int writesDuring(const std::function<void()>& during) {
    int writes = 0;
    rt::LocalStore::getLocal(std::string(data::Storage::SO_LOCAL)).interceptWrites([&](rt::WriteStep step) {
        writes += step == rt::WriteStep::Rename;
        return true;
    });
    during();
    rt::LocalStore::getLocal(std::string(data::Storage::SO_LOCAL)).interceptWrites({});
    return writes;
}

TEST(StoredLevelTest, AMoveIsOneWriteOnceTheLevelIsStoredAndNoneBefore) {
    Table table(shortRefillLevel());
    EXPECT_EQ(writesDuring([&] { ASSERT_TRUE(table.player.playBotMove()); }), 0);
    table.game.setActive(false);
    table.game.setActive(true);
    ASSERT_TRUE(data::LastGameInfo::getStored());
    EXPECT_EQ(writesDuring([&] { ASSERT_TRUE(table.player.playBotMove()); }), 1);
}

}  // namespace
}  // namespace level
