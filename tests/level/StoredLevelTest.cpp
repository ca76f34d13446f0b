/*
 * Ends runs at chosen moments, at rest, in the middle of a move or at a rescue, starts the game
 * again and compares the level that comes back with the one that was left. `HammeredLevel`
 * provides a level that is already in the save, `leaveAndResume` also covers levels that are not,
 * and `writesDuring` counts what the store writes meanwhile. The comparisons rest on the counters
 * and the board data, with gems and lives checked beside them so that nothing is charged twice. A
 * snapshot has to be taken before the run ends, because the next run replaces the live rules.
 */
#include <algorithm>

#include "app/scene/SceneManager.h"
#include "data/save/LastGameInfo.h"
#include "data/save/Storage.h"
#include "data/tables/Goods.h"
#include "level/Rescues.h"
#include "runtime/store/LocalStore.h"

// Once a level is in the save, the save follows it move by move: a run that ends, however it ends, never
// brings the level back older than its board was.
namespace level {
namespace {

/// Moves enough for a few turns, and stars out of reach, so that the level ends only at the moves offer.
LevelDraft shortRefillLevel() {
    return refillLevel(6, kOutOfReach);
}

/// The level's own, at home on level 40, with a hammer bought and used, which stores the level.
struct HammeredLevel {
    // The purchase takes the gems from 500 to 498, the figure that later checks expect. The checks
    // here are `EXPECT`s because a fatal `ASSERT` returns from its function, which a constructor
    // does not allow.
    HammeredLevel() {
        table.player.tapBooster(data::GoodsId::kHammer);
        table.player.tapCell({7, 1});
        table.player.waitUntilSettled();
        // A short wait after the board has settled, so that the store has happened before it is
        // checked.
        table.game.advance(0.2);
        EXPECT_EQ(Table::gems(), 498);
        EXPECT_TRUE(data::LastGameInfo::getStored()) << "the hammer stored the level";
    }

    /// Ends the run, starts the next one and waits until the level is back.
    void endAndResume(const std::function<void(support::GameHarness&)>& end) {
        // Taken before `end` runs, since this is the last moment at which the old run's rules can
        // be read.
        played = Table::rules().getGameData();
        end(table.game);
        table.game.start();
        table.game.toMap();
        table.game.waitForLevel();
        // Without this check a level that did not come back would show up as a puzzling difference
        // between boards.
        ASSERT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::GAME_SCENE) << "the level came back";
        table.player.waitUntilSettled();
    }

    void expectAsPlayed() const {
        EXPECT_EQ(Table::rules().getGameData().counters, played.counters);
        EXPECT_EQ(Table::rules().getGameData().data, played.data);
        EXPECT_EQ(std::tuple(Table::gems(), Table::lives()), std::tuple(498, 10)) << "nothing paid twice";
    }

    Table table{shortRefillLevel(), {.maxLevel = 40, .gems = 500, .lives = 10}, kLevel};
    // Filled by `endAndResume`; `expectAsPlayed` means nothing before that call.
    treasure::Snapshot played;
};

TEST(StoredLevelTest, ComesBackAtItsLastSettledMoveAfterEveryKill) {
    HammeredLevel level;
    for (int move = 0; move < 3; ++move) ASSERT_TRUE(level.table.player.playBotMove());
    // A bare kill, with no hide before it: the level is already in the save, so each settled move
    // must have been stored by itself.
    level.endAndResume(&support::GameHarness::kill);
    level.expectAsPlayed();
    // Guards against a test that passes by comparing two boards on which nothing was played.
    ASSERT_GT(level.played.counters.move, 0) << "moves had been played";

    // A resumed level must go on being stored move by move, so one more move and one more kill
    // follow.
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
        // No move may be given back by the restart; the offer has to come from judging the same
        // board again.
        EXPECT_EQ(Table::rules().LeftMove(), 0);
        EXPECT_TRUE(level.table.game.waitForPanel<MovesPanel>()) << "the board is judged again";
    }
}

// The hide is what puts a level into the save that was not there yet; showing the game again lets
// the test play on.
void hideAndShow(support::GameHarness& game) {
    game.setActive(false);
    game.setActive(true);
}

void leaveAndResume(const RescueCase& rescue, void (*end)(support::GameHarness&), bool storedBefore) {
    Table table(rescue.draft, {.maxLevel = 40, .gems = 50, .lives = 5}, kLevel);
    if (storedBefore) hideAndShow(table.game);
    ASSERT_NO_FATAL_FAILURE(reach(table, rescue));
    // Reaching a rescue does not store the level by itself, so a level that was not hidden before
    // is still missing from the save here.
    ASSERT_EQ(data::LastGameInfo::getStored() != nullptr, storedBefore);
    const treasure::Snapshot left = Table::rules().getGameData();
    // The purse is compared with itself, so the check holds whatever the entry into the level
    // cost.
    const auto purse = std::tuple(Table::gems(), Table::lives());

    end(table.game);
    table.game.start();
    // Made after the start, so that it listens to the new run, and before the map, so that it is
    // in place when the resumed level is judged.
    const Verdicts judged;
    table.game.toMap();
    table.game.waitForLevel();
    ASSERT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::GAME_SCENE) << "the level came back";
    EXPECT_TRUE(rescue.waitForOffer(table.game)) << "the board is judged again";
    EXPECT_THAT(judged.heard, ElementsAre(rescue.verdict));
    EXPECT_EQ(std::tuple(Table::rules().getGameData().counters, Table::rules().getGameData().data),
              std::tuple(left.counters, left.data));
    EXPECT_EQ(std::tuple(Table::gems(), Table::lives()), purse) << "no life is taken for the run";
}

TEST(StoredLevelTest, ALevelLeftAtARescueComesBackThereWhetherOrNotItWasStoredBefore) {
    // Closed, or sent away and then killed: a kill without either stores nothing.
    for (const RescueCase& rescue : rescueCases()) {
        // The ends are picked by index, so a change in the order of `kRunEnds` changes what is
        // covered here.
        for (const auto& [how, end] : {kRunEnds[0], kRunEnds[2]}) {
            for (const bool storedBefore : {false, true}) {
                SCOPED_TRACE(testing::Message() << rescue.what << ", " << how
                                                << (storedBefore ? ", stored before" : ", never stored"));
                leaveAndResume(rescue, end, storedBefore);
            }
        }
    }
}

TEST(StoredLevelTest, ALevelLostAtADeclinedRescueLeavesNoLevelToResume) {
    for (const RescueCase& rescue : rescueCases()) {
        SCOPED_TRACE(rescue.what);
        Table table(rescue.draft, {.maxLevel = 40, .gems = 50, .lives = 5}, kLevel);
        ASSERT_NO_FATAL_FAILURE(reach(table, rescue));
        // Declining decides the level as lost, and from then on the save must not bring it back.
        // The cases in `leaveAndResume` differ in this one step: there the rescue is still open
        // when the run ends.
        table.decline();
        EXPECT_FALSE(table.player.waitForResult());
        table.game.quit();
        table.game.start();
        table.game.toTitle();
        EXPECT_FALSE(data::LastGameInfo::getSnapshot());
    }
}

/// The writes of the store while `during` runs.
int writesDuring(const std::function<void()>& during) {
    int writes = 0;
    rt::LocalStore::getLocal(std::string(data::Storage::SO_LOCAL)).interceptWrites([&](rt::WriteStep step) {
        // A write passes through several steps; counting the rename alone makes it count once.
        writes += step == rt::WriteStep::Rename;
        return true;
    });
    during();
    // The interceptor refers to the local `writes`, so it has to be taken out before this function
    // returns.
    rt::LocalStore::getLocal(std::string(data::Storage::SO_LOCAL)).interceptWrites({});
    return writes;
}

bool hasEmptyCell(const treasure::CodeGrid& board) {
    // The code -1 marks a cell with nothing in it, as found between the clearing of a group and
    // its refill.
    return std::ranges::any_of(board, [](const auto& line) { return std::ranges::count(line, -1) > 0; });
}

/// Starts the bot's move and lets its turn run for a moment.
void startMove(Table& table) {
    ASSERT_TRUE(table.player.startBotMove());
    // After 0.2 seconds the group is gone and the gaps are not yet filled, the state that a store
    // must not keep.
    table.game.advance(0.2);
}

TEST(StoredLevelTest, AHideInTheMiddleOfATurnStoresTheBoardThatTheTurnSettlesOnInOneWrite) {
    const struct {
        const char* when;
        std::function<void(Table&)> lead;
        std::function<void(Table&)> store;
        // The writes expected from `store` until the board has been at rest for a second. `lead`
        // runs before the counting starts and may be empty.
        int writes;
    } cases[] = {
        {"a hide at rest", {}, [](Table& table) { hideAndShow(table.game); }, 0},
        {"a hide in a move",
         {},
         [](Table& table) {
             // The hide has the turn played to its end and stored, and the settled move must not
             // be written a second time: one write, not two.
             startMove(table);
             hideAndShow(table.game);
         },
         1},
        {"a hide over the end of a move",
         {},
         [](Table& table) {
             startMove(table);
             table.game.setActive(false);
             // The turn has time to end while the game is hidden, and showing it again must not
             // add a write.
             table.game.advance(2.5);
             table.game.setActive(true);
         },
         1},
        {"three hides in a move, the first of which plays its turn to the end",
         {},
         [](Table& table) {
             startMove(table);
             // The first hide finishes the turn, so the other two find nothing new to store.
             for (int hide = 0; hide < 3; ++hide) {
                 hideAndShow(table.game);
                 table.game.advance(0.05);
             }
         },
         1},
        {"a store in the middle of a move, as when a turn outlasts what leaving gives it",
         {},
         [](Table& table) {
             startMove(table);
             // Stores the board as it is, gaps included. The settled board then has to replace it,
             // which makes this the case with two writes.
             app::SceneManager::getInstance().storeSnapshot();
             ASSERT_TRUE(hasEmptyCell(data::LastGameInfo::getStored()->data));
         },
         2},
        {"a hide in a cube's blast",
         {},
         [](Table& table) {
             table.player.tapBooster(data::GoodsId::kCube);
             table.player.tapCell({8, 0});
             table.game.advance(0.05);
             // Makes sure that the hide falls between the tap and the blast, not after it.
             ASSERT_TRUE(GameUI::Core().rules().isBlastPending());
             hideAndShow(table.game);
         },
         1},
        {"a hide in the last move, before the moves offer",
         [](Table& table) {
             while (Table::rules().LeftMove() > 1) ASSERT_TRUE(table.player.playBotMove());
         },
         [](Table& table) {
             startMove(table);
             hideAndShow(table.game);
             // The offer must still come up after the hide, with the last move stored once.
             ASSERT_TRUE(table.game.waitForPanel<MovesPanel>());
         },
         1},
    };
    for (const auto& [when, lead, store, writes] : cases) {
        SCOPED_TRACE(when);
        HammeredLevel level;
        if (lead) lead(level.table);
        EXPECT_EQ(writesDuring([&] {
                      store(level.table);
                      level.table.player.waitUntilSettled();
                      // The extra second lets a late or repeated write fall within the count.
                      level.table.game.advance(1);
                  }),
                  writes);
        const data::LevelSnapshot* stored = data::LastGameInfo::getStored();
        ASSERT_TRUE(stored);
        EXPECT_FALSE(hasEmptyCell(stored->data));
        const treasure::Snapshot atRest = Table::rules().getGameData();
        EXPECT_EQ(std::tuple(stored->counters, stored->data), std::tuple(atRest.counters, atRest.data));

        // Read afresh instead of expecting 498, because the cube is used in one of the cases.
        const int gems = Table::gems();
        level.endAndResume(&support::GameHarness::kill);
        EXPECT_EQ(std::tuple(Table::rules().getGameData().counters, Table::rules().getGameData().data),
                  std::tuple(atRest.counters, atRest.data))
            << "the level comes back as the screen showed it";
        EXPECT_EQ(Table::gems(), gems);
    }
}

TEST(StoredLevelTest, ALevelLeftInTheMiddleOfAMoveIsStoredAtTheEndOfItsTurnAndComesBackAsIs) {
    const struct {
        const char* how;
        std::function<void(support::GameHarness&)> end;
    } ends[] = {
        {"closed", [](support::GameHarness& game) { game.quit(); }},
        {"sent away, then killed",
         [](support::GameHarness& game) {
             game.setActive(false);
             game.kill();
         }},
    };
    for (const auto& [how, end] : ends) {
        SCOPED_TRACE(how);
        HammeredLevel level;
        startMove(level.table);
        // Confirms that the run really ends in mid-move; on a settled board the test would prove
        // nothing.
        ASSERT_FALSE(GameUI::Core().isAtRest());
        end(level.table.game);
        level.table.game.start();
        // Read after the start and before the map, so this is what the ended run left and not
        // something the resumed level wrote.
        const data::LevelSnapshot* stored = data::LastGameInfo::getStored();
        ASSERT_TRUE(stored);
        EXPECT_FALSE(hasEmptyCell(stored->data)) << "a resume would fill the cleared cells anew";
        // A copy, since `stored` points into the save, which may change once the level is resumed.
        const data::LevelSnapshot left = *stored;

        level.table.game.toMap();
        level.table.game.waitForLevel();
        level.table.player.waitUntilSettled();
        EXPECT_EQ(std::tuple(Table::rules().getGameData().counters, Table::rules().getGameData().data),
                  std::tuple(left.counters, left.data));
        EXPECT_EQ(std::tuple(Table::gems(), Table::lives()), std::tuple(498, 10));
    }
}

TEST(StoredLevelTest, AHideInTheWinningMoveLeavesNoLevelToResume) {
    const struct {
        const char* won;
        LevelDraft draft;
    } wins[] = {
        {"with moves left, into the bombs", refillLevel(4, {40, 3000, 900'000})},
        {"by clearing, into the bonus", {.lines = {{1, 1, 2, 4}}, .stars = {40, 200, 8000}}},
    };
    for (const auto& [won, draft] : wins) {
        SCOPED_TRACE(won);
        Table table(draft);
        // Puts the level into the save first; otherwise the empty save at the end would hold
        // without anything having been removed.
        hideAndShow(table.game);
        ASSERT_TRUE(data::LastGameInfo::getStored());
        table.player.tapCell({8, 0});
        table.game.advance(0.2);
        // This hide comes during the winning move, when a store could still keep the level as
        // unfinished. The kill follows once the win is decided, while the bombs or the bonus may
        // still be running.
        hideAndShow(table.game);
        ASSERT_TRUE(table.game.advanceUntil([] { return GameUI::GetInstance().isDecided(); }));
        table.game.advance(1);

        table.game.kill();
        table.game.start();
        table.game.toTitle();
        EXPECT_FALSE(data::LastGameInfo::getSnapshot());
    }
}

TEST(StoredLevelTest, AMoveIsOneWriteOnceTheLevelIsStoredAndNoneBefore) {
    Table table(shortRefillLevel());
    // A level that was never stored is played without touching the store; the hide below changes
    // that, and from then on a move costs one write.
    EXPECT_EQ(writesDuring([&] { ASSERT_TRUE(table.player.playBotMove()); }), 0);
    table.game.setActive(false);
    table.game.setActive(true);
    ASSERT_TRUE(data::LastGameInfo::getStored());
    EXPECT_EQ(writesDuring([&] { ASSERT_TRUE(table.player.playBotMove()); }), 1);
}

}  // namespace
}  // namespace level
