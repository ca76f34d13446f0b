/*
 * Plays random levels and checks the board after each action, then plays copies of a game on two
 * threads and compares them with the game they came from. The player's own treasure count, raised
 * by refills and lowered when a treasure becomes a bomb, has to match what the engine holds on the
 * board, saved or lost. The seed fixes the level and the actions, so a failing seed can be played
 * again.
 */
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "levelbot/HeadlessGame.h"
#include "treasure/rules/RandomLevel.h"
#include "treasure/rules/TestBoard.h"
#include "treasure/unit/Pet.h"

namespace treasure {
namespace {

/// Plays at random and keeps its own account of the treasures that have entered the level.
struct RandomPlayer : TestBoard {
    RandomPlayer(const Level& level, foundation::Random& random)
        : TestBoard(level, random.getNextInt()), random(random) {}

    int below(int n) { return random.getNextInt() % n; }
    void showRefill(const UnitPtr& unit) override { treasures += countsAsTreasure(unit.get()); }
    void showTurnedIntoBomb(const UnitPtr& unit, const UnitPtr&) override {
        treasures -= countsAsTreasure(unit.get());
    }

    void act() {
        constexpr int kBoosters[] = {129, 130, 135, 138, 139, 1024, 0, 17};
        gaugeReady = below(4) == 0;
        engine.setCurrentUseItem(below(6) ? std::nullopt : std::optional(GameItem(kBoosters[below(8)])));
        engine.eraseRightNow();
        // Rows run from -1 to 9 and lines start one above the window, so some taps miss the board.
        engine.tap({board.StartLine() + below(11) - 1, below(11) - 1});
        // One time in three the turn is left running after at most 19 ticks, so the next action
        // lands in the middle of it.
        below(3) ? void(finish()) : tick(below(20));
    }

    // Saves the game, reads it back and reloads it under a new seed. The treasure count is not
    // reset, so the saved and lost counts have to come through the JSON for check to balance.
    void resume() {
        std::string problem;
        const Snapshot snapshot = Snapshot::read(data.getGameData().toJson(), problem).value();
        setUp(data.OriginConfig().withBoard(snapshot.data), below(999));
        data.intGameSaveData(snapshot);
        engine.settle();
    }

    void check() {
        std::set<const Unit*> seen;
        for (int line = 0; line < board.Line(); ++line) {
            for (int row = 0; row < board.Row(); ++row) {
                const UnitPtr& unit = board.GetUnit(line, row, false);
                if (!unit) continue;
                ASSERT_EQ(unit->cell(), (Cell{line, row}));
                ASSERT_TRUE(seen.insert(unit.get()).second);
            }
        }
        // A swallowed or released treasure is neither standing on the board nor yet saved or lost,
        // so it is added on its own.
        const int held = board.GetUnitCount(hasSwallowed, false) + std::ssize(engine.releasedTreasures());
        ASSERT_EQ(board.GetUnitCount(countsAsTreasure, false) + held + data.SavePet() + data.LostPet(),
                  treasures);
    }

    foundation::Random& random;
    // The TestBoard constructor has loaded the level by now, so the count starts with the
    // treasures on the map.
    int treasures = data.AllPet();
};

TEST(RandomPlay, EveryTurnEndsAndNothingGoesMissing) {
    int bombPhases = 0, treasuresLost = 0;
    for (int seed = 0; seed < 600; ++seed) {
        SCOPED_TRACE(seed);
        foundation::Random random(seed);
        Level level = randomLevel(random);
        level.superitems = {{BusterType, 1}};
        RandomPlayer player(level, random);
        player.data.setSuperItemID(BusterType);
        for (int move = 0; move < 120 && !player.engine.IsFinal(); ++move) {
            player.below(25) ? player.act() : player.resume();
            ASSERT_NO_FATAL_FAILURE(player.check());
        }
        if (player.engine.isBombPhase()) {
            ++bombPhases;
            player.results.clear();
            player.playFinalBombs();
            ASSERT_THAT(player.results, testing::ElementsAre(GameStateType::GameEnd));
            ASSERT_NO_FATAL_FAILURE(player.check());
        }
        treasuresLost += player.data.LostPet();
    }
    // These floors keep the test from passing on levels that hardly reach the bomb phase or lose a
    // treasure.
    EXPECT_GT(bombPhases, 50);
    EXPECT_GT(treasuresLost, 50);
}

// Repeats the last tap on offer until the moves, the taps or the game run out. With 0 moves it
// only dumps the state.
std::string playOut(levelbot::HeadlessGame& game, int moves) {
    for (; moves > 0 && game.result() == 0 && !game.taps().empty(); --moves)
        game.play({game.taps().back().cell});
    return game.data().getGameData().toJson().dump();
}

TEST(RandomPlay, CopiesPlayOnAloneSideBySide) {
    for (int seed = 0; seed < 60; ++seed) {
        foundation::Random random(seed);
        levelbot::HeadlessGame game(std::make_shared<Level>(randomLevel(random)), seed);
        const std::string copied = playOut(game, 4);
        std::string endings[2];
        {
            const auto playCopy = [&](std::string& ending) {
                levelbot::HeadlessGame copy(game);
                ending = playOut(copy, 20);
            };
            // Both threads copy the same game at once, and the end of this block joins them before
            // the endings are read.
            const std::jthread first(playCopy, std::ref(endings[0])), second(playCopy, std::ref(endings[1]));
        }
        EXPECT_EQ(playOut(game, 0), copied);
        EXPECT_THAT(endings, testing::Each(playOut(game, 20)));
    }
}

}  // namespace
}  // namespace treasure
