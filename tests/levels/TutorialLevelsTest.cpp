// A tutorial step blocks every tap outside its hole, so what the hole shows must be there on every seed.

#include "levels/ShippedLevels.h"

namespace levels {
namespace {

using namespace treasure;
using levelbot::HeadlessGame;

// The bits above the low eight must equal the layer, so a plain block, whose code is below 256,
// fails here for a layer other than 0.
bool isSingleColourIn(int code, int layer) {
    return IsNormalType(baseOf(code)) && code >> 8 == layer;
}

// Searches the first DefaultScreenLine lines alone, so a match further down in the level data does
// not count. The data must hold at least that many lines.
bool onBoard(const Level& level, bool (*test)(int code)) {
    return std::any_of(level.data.begin(), level.data.begin() + DefaultScreenLine,
                       [&](const auto& line) { return std::ranges::any_of(line, test); });
}

TEST(TutorialLevels, HoldSingleColoursInTheirHoles) {
    struct Hole {
        int level;
        Cell first, last;
    };
    const Hole holes[] = {{1, {2, 3}, {8, 3}},  {3, {8, 4}, {8, 4}},  {5, {7, 3}, {8, 5}},
                          {7, {6, 3}, {8, 5}},  {9, {1, 4}, {2, 4}},  {18, {0, 4}, {8, 4}},
                          {21, {2, 4}, {8, 4}}, {25, {5, 4}, {6, 4}}, {29, {1, 4}, {1, 4}},
                          {35, {4, 4}, {4, 4}}};
    for (const auto& [number, first, last] : holes) {
        // A copy, so the board does not depend on how long the pointer from shipped() lives.
        const CodeGrid board = shipped(number)->data;
        for (int line = first.line; line <= last.line; ++line) {
            for (int row = first.row; row <= last.row; ++row)
                EXPECT_TRUE(IsNormalType(board[line][row]))
                    << "level " << number << " at " << line << ',' << row;
        }
    }
    EXPECT_TRUE(onBoard(*shipped(23), [](int code) { return code >> 8 == CageType && isColoured(code); }));
    EXPECT_TRUE(onBoard(*shipped(31), [](int code) { return code == ChainLocksType; }));
    EXPECT_EQ(shipped(46)->data[3][4], HorizontalType);
}

TEST(TutorialLevels, TheFirstTwoTapsCollectOneOfTwoTreasures) {
    HeadlessGame game(shipped(1), 0);
    EXPECT_EQ(game.data().NeedSavePet(), 2);
    ASSERT_TRUE(game.play({{2, 3}}).accepted);
    EXPECT_EQ(game.data().EraseBlock(), 2);
    // The treasure now stands in row 3, the row of both taps.
    EXPECT_EQ(game.board().getCurrentMap()[3][3], PetType);
    ASSERT_TRUE(game.play({{6, 3}}).accepted);
    EXPECT_EQ(game.data().SavePet(), 1);
    EXPECT_EQ(game.result(), 0);
}

TEST(TutorialLevels, TheGaugeFillsWhileTheHammerHasItsTarget) {
    const auto level = shipped(3);
    for (int seed = 0; seed < 200; ++seed) {
        HeadlessGame game(level, seed);
        game.useGauge();
        const levelbot::Player player = levelbot::randomPlayer(seed);
        while (game.readyItem() == 0 && game.result() == 0) game.play(player.nextMove(game).value());
        // The loop also ends when the level does, so this check tells a filled gauge from a
        // finished game.
        ASSERT_EQ(game.result(), 0) << "seed " << seed;
        EXPECT_TRUE(game.play({{8, 4}, BusterType, true}).accepted) << "seed " << seed;
        EXPECT_EQ(game.readyItem(), 0);
    }
}

TEST(TutorialLevels, LevelFiveHasItsLoneBlockAndItsGoals) {
    const auto level = shipped(5);
    EXPECT_FALSE(HeadlessGame(level, 0).play({{8, 4}}).accepted);
    EXPECT_EQ(level->starScore[0], 9000);
    EXPECT_EQ(level->securenum, 1);
    EXPECT_EQ(level->superitems.at(0).id, BusterType);
}

TEST(TutorialLevels, TheGuidedTapDoesWhatTheStepSays) {
    const auto after = [](int number, Cell cell, int seed) {
        HeadlessGame game(shipped(number), seed);
        // ASSERT_TRUE returns without a value, so it cannot be used in a lambda that returns the
        // game.
        EXPECT_TRUE(game.play({cell}).accepted) << "level " << number;
        return game;
    };
    for (int seed = 0; seed < 5; ++seed) {
        EXPECT_EQ(after(9, {1, 4}, seed).data().EraseBlock(), 2 + 4);  // the pair and its crates
        // 490 + 140 = 630 points, and the total has to be the same for the five seeds.
        EXPECT_EQ(after(21, {5, 4}, seed).data().Score(), 7 * 7 * 10 + 14 * 10);
        EXPECT_EQ(after(25, {6, 4}, seed).board().getCurrentMap()[6][4], BombType);
        EXPECT_EQ(after(29, {0, 4}, seed).board().GetAllUnitByRealType(PetType).size(), 1);
    }
    EXPECT_TRUE(isSingleColourIn(shipped(29)->data[0][4], PetCageType));
    // Rows 3 and 5 lie on either side of row 4, the hole of level 21. Shipped data does not depend
    // on a seed, so these checks stand outside the loop.
    for (int line = 2; line < DefaultScreenLine; ++line)
        for (const int row : {3, 5}) EXPECT_TRUE(isSingleColourIn(shipped(21)->data[line][row], CageType));
}

}  // namespace
}  // namespace levels
