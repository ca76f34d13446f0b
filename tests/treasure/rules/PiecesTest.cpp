/*
 * Checks the rules for single pieces by playing short turns on small boards. A test writes a board
 * as lines of codes, plays a tap or a booster through TestBoard, and compares the lines, score and
 * counters that remain. Other tests decode codes without a move, or fix which pieces the builder
 * draws for masks, refills and the closing bombs. Expected draws depend on the order in which
 * random numbers are used, so a change in that order breaks them.
 */
#include <set>

#include "treasure/rules/TestBoard.h"

namespace treasure {
namespace {

// Bases that are added to a colour or piece: C + 2 is a cage around colour 2, and Chest + 1 a
// chest of colour 1.
constexpr int C = kCageCode, X2 = kDoubleCode, X3 = kTripleCode, Orb = kOrbCode, Ice = kGlassCode;
constexpr int Chest = kChestCode, Lock = kLockCageCode, Box1 = layerCode(10), Box2 = layerCode(11);
constexpr int W = WallType, Gap = EmptyBlockType, S = StoneType, T = PetType, Eater = EatPetType, Chain = 131;

struct Case {
    const char* name;
    Lines before;
    Cell tap;
    int booster;
    int score;
    Lines after;  ///< as `before` when the tap is refused
};

TEST(Pieces, OneTurnLeavesTheRightBoardAndScore) {
    // A group of n scores n x n x 10: five blocks give 250, and opening a cage beside them adds
    // 10. Multipliers are summed before use, so four blocks with a double and a triple give 160 x
    // 5 = 800. After the hits, pieces fall and emptied columns close to the left, so the 2 of the
    // first case moves from column 2 to column 0. Walls, gaps and chains keep their column in
    // place.
    const Case cases[] = {
        {"group of five", {{1, 1, 2}, {1, 1, 1}}, {8, 0}, 0, 250, {{2}}},
        {"a cage of any colour opens once", {{1, 1, 1}, {1, C + 2, 1}}, {8, 0}, 0, 260, {{2}}},
        {"multipliers add up", {{1, X2 + 1, X3 + 1, 1, 4}}, {8, 0}, 0, 800, {{4}}},
        {"a chest releases its treasure", {{1, Chest + 1, 1}, {W, W, W}}, {7, 0}, 0, 190, {{T}, {W, W, W}}},
        {"a group stops at a cage", {{1, 1, C + 1, 1}}, {8, 0}, 0, 50, {{1, 1}}},
        {"a caged neighbour makes no group", {{1, C + 1}}, {8, 0}, 0, 0, {{1, C + 1}}},
        {"a fixed colour makes a group of one", {{1, 65}}, {8, 0}, 0, 10, {{1}}},
        {"a gap lets a hit through", {{1, 1, Gap, C + 2}}, {8, 0}, 0, 50, {{0, 0, Gap, 2}}},
        {"a gap ends a group", {{1, 1, Gap, 1}}, {8, 0}, 0, 40, {{0, 0, Gap, 1}}},
        {"pieces fall through a gap", {{2}, {Gap}, {1, 1}}, {8, 0}, 0, 40, {{Gap}, {2}}},
        {"a chain holds its column", {{2}, {Chain}, {1, 1}}, {8, 0}, 0, 40, {{2}, {Chain}, {}}},
        {"a lock cage wants its colour", {{Lock + 2, 2, 2, Lock + 4}}, {8, 1}, 0, 50, {{2, 0, 0, Lock + 4}}},
        {"boxes take hits",
         {{Box2 + 8, 8, Box1 + 8}, {Box1 + 1, 8, Box1}},
         {8, 1},
         0,
         250,
         {{Box1 + 8}, {Box1 + 1}}},
        {"glass breaks on the ground", {{Ice + 129}, {1, 1}}, {8, 0}, 0, 40, {{129}}},
        {"a line block takes its line",
         {{1, 1, 137, S, 2, T}, {W, W, W, W, W, W}},
         {7, 0},
         0,
         160,
         {{0, 0, 137, T}, {W, W, W, W, W, W}}},
        {"an orb takes its colour", {{Orb + 2, 2, X2 + 2, 2, 2, 2, 2, 2, 4}}, {8, 0}, 0, 160, {{4}}},
        {"an orb spares shells",
         {{Orb + 2, Lock + 2, Box1 + 2, 66, 4, C + 2}},
         {8, 0},
         0,
         20,
         {{0, Lock + 2, Box1 + 2, 2, 4, C + 2}}},
        {"a cage listed twice opens once", {{2, 65793, 2, 4, Orb + 2}}, {8, 4}, 0, 100, {{C + 1, 4}}},
        {"a bomb alone", {{129, W}}, {8, 0}, 0, 100, {{0, W}}},
        {"blasts chain", {{129, 129, 134, S, S, S}}, {8, 0}, 0, 400, {}},
        {"what blasts spare",
         {{134, Ice + 1, 1793, 65, 138, Chain}, {W, S, W, W, W, W}},
         {7, 0},
         0,
         200,
         {{0, Ice + 1, 1793, 1, 138, Chain}, {W, S, W, W, W, W}}},
        {"a column blaster needs a target", {{135, 1}}, {8, 0}, 0, 0, {{135, 1}}},
        {"a key opens every chain", {{130}, {1, 1, Chain, Chain}}, {8, 0}, 0, 160, {}},
        {"a treasure is saved at the bottom", {{T}, {1, 1}}, {8, 0}, 0, 1040, {}},
        {"viruses form a group", {{141, 141, C + 1}}, {8, 0}, 0, 0, {{1}}},
        {"a virus spreads diagonally", {{S, 2}, {141, S, 1, 1}}, {8, 2}, 0, 40, {{S, 141}, {141, S}}},
        {"an eater takes the treasure above",
         {{0, T}, {T, Eater}, {S, S, 1, 1}},
         {8, 2},
         0,
         40,
         {{T, Eater}, {S, S}}},
        {"an eater spares the treasure below", {{Eater}, {T}, {S, 1, 1}}, {8, 1}, 0, 40, {{Eater}, {T}, {S}}},
        {"a fixed eater takes nothing",
         {{0, T}, {T, 140}, {S, S, 1, 1}},
         {8, 2},
         0,
         40,
         {{0, T}, {T, 140}, {S, S}}},
        {"a virus spares treasures",
         {{T, 0, Chest + 1}, {S, 141, S}, {S, S, S, 1, 1}},
         {8, 3},
         0,
         40,
         {{T, 0, Chest + 1}, {S, 141, S}, {S, S, S}}},
        {"bomb booster", {{1, 2, 4, 8}, {2, 4, 1, 16}}, {8, 1}, 129, 60, {{8}, {16}}},
        {"bomb booster over an empty cell", {{1, 2, 4}}, {7, 0}, 129, 20, {{4}}},
        {"bomb booster with nothing near", {{1, 0, W}}, {8, 2}, 129, 0, {{1, 0, W}}},
        {"column blaster from the floor", {{1}, {S, 2}}, {9, 0}, 135, 20, {{2}}},
        {"drill", {{X2 + 1, 2}}, {8, 0}, 139, 10, {{2}}},
        {"drill on a chest", {{Chest + 1}}, {8, 0}, 139, 0, {{Chest + 1}}},
        {"orb booster", {{1, 2, 1, C + 4}}, {8, 0}, 1024, 30, {{2, 4}}},
        {"orb booster on a cage", {{C + 1, 1}}, {8, 0}, 1024, 0, {{C + 1, 1}}},
        {"pliers", {{C + 1, Lock + 2, C + S}}, {}, 138, 20, {{1, 2, C + S}}},
        {"key booster", {{Chain, 1, Chain}}, {}, 130, 0, {{1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBoard game(levelOf(c.before));
        // A refused tap leaves the board as it was, so comparing the two boards also tells whether
        // the play should be accepted.
        EXPECT_EQ(game.play(c.tap, c.booster), c.before != c.after);
        EXPECT_EQ(game.data.Score(), c.score);
        EXPECT_EQ(game.lines(), c.after);
        // A booster changes the board without using up a move, and so does a refused tap.
        EXPECT_EQ(game.data.MoveStep(), c.before != c.after && !c.booster ? 1 : 0);
    }
}

TEST(Pieces, TheEndOfLevelBombsFallOnDifferentBlocks) {
    TestBoard game(levelOf(Lines(5, {1, 1, 1, 1, 1, 1, 1, 1, S})));
    // There are 40 blocks beside the column of stones, so 50 requested bombs end as 40. The set
    // drops repeated pointers, which would show up as a smaller size.
    for (const auto& [moves, bombs] : {std::pair{3u, 3u}, {50u, 40u}}) {
        const UnitList chosen = game.engine.builder().RandomBomb(static_cast<int>(moves));
        EXPECT_EQ(std::set(chosen.begin(), chosen.end()).size(), bombs);
        EXPECT_TRUE(std::ranges::all_of(chosen, IsBasicUnit, &UnitPtr::get));
    }
}

TEST(Pieces, AnEaterGivesItsTreasureBackUnlessItReachesTheBottom) {
    const Level level = levelOf({{T}, {Eater}, {2, 2}, {4, 4, 1, 1}});
    // Two boards start from the same level, because the eater can meet just one of its two fates
    // on a board.
    TestBoard blasted(level), fallen(level);
    blasted.play({8, 2});
    ASSERT_THAT(blasted.events, testing::Contains("swallowed"));
    blasted.play({5, 0}, BombType);
    EXPECT_EQ(blasted.lines(), (Lines{{T}, {2, 2}, {4, 4}}));

    // Removes the 1s, then the 4s, then the 2s, so the eater sinks to the floor with its treasure.
    // Both are lost and the game ends.
    for (const Cell cell : {Cell{8, 2}, Cell{8, 0}, Cell{8, 0}}) fallen.play(cell);
    EXPECT_EQ(fallen.data.LostPet(), 1);
    EXPECT_EQ(fallen.data.LostBlock(), 1);
    EXPECT_THAT(fallen.results, testing::ElementsAre(GameStateType::GameEnd));
}

TEST(Pieces, CodesDecode) {
    // The default of no message means that a valid code must not log anything.
    struct Decoded {
        int code, type, realType, innerRealType;
        const char* logged = "";
    };
    // A code is built in steps of 256, with the outer shell in the higher place: 65793 = 65536 +
    // 256 + 1 is a cage in a cage around colour 1, and 2832 = 11 x 256 + 16 is a box of two layers
    // around colour 16. In 263 = 256 + 7 the 7 is a mask, drawn here as 4. Adding 64 fixes a
    // colour, so 80 gives 16, while 67 is refused because 3 is no single colour.
    const Decoded cases[] = {
        {263, 4, C, 4},
        {65793, 1, C, C},
        {328066, 130, Ice, C},
        {2560, 0, Box1, 0},
        {2832, 16, Box2, 16},
        {68098, 2, C, 2},
        {1543, 4, Chest, T},
        {1024, 0, Orb, 0},
        {256, 1, C, 0},
        {80, 16, 16, 0},
        {-1, 0, 0, 0},
        {128, 0, 0, 0},
        {67, 0, 0, 0, "fix color error 3"},
        {32, 0, 0, 0, "baisc unit type error! type = 32"},
        {1280, 0, 0, 0, "createUnit Error! code =1280"},
    };
    for (const Decoded& c : cases) {
        SCOPED_TRACE(c.code);
        TestBoard game(levelOf({{c.code}}));
        // Codes that cannot be built leave the cell empty, which the checks below read as 0.
        const UnitPtr unit = game.board.GetUnit(8, 0);
        EXPECT_EQ(unit ? unit->Type() : 0, c.type);
        EXPECT_EQ(unit ? unit->RealType() : 0, c.realType);
        EXPECT_EQ(unit && unit->getUnit() ? unit->getUnit()->RealType() : 0, c.innerRealType);
        EXPECT_EQ(game.logged.empty() ? "" : game.logged.front(), c.logged);
    }
}

TEST(Pieces, MasksAreDrawnColumnByColumnFromTheBottom) {
    // The draws come as 4, 1, 4. Going up column 0 first puts the 1 on the upper line; going line
    // by line would put it in column 1 of the lower one.
    EXPECT_EQ(TestBoard(levelOf({{7}, {7, 7}})).lines(), (Lines{{1}, {4, 4}}));
}

TEST(Pieces, AnEditorSeesMasksUndrawnAndEveryCellByItsType) {
    TestBoard game(levelOf({}));
    // Has to be set before setUp, because masks are drawn while the board is built.
    game.engine.builder().EditMode = true;
    game.setUp(levelOf({{7, C + 3}, {W, S}}));
    // The mask stays 7, and the cage around 3 shows the type of what it holds.
    EXPECT_THAT(game.board.TypeMap()[7], testing::ElementsAre(7, 3, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(game.board.HaveUnitByRealType(C));
    // Argument 0 asks about row 1, where the stone on the bottom line comes before the cage above
    // it. After row 8 there is no further row.
    EXPECT_EQ(game.board.getNextRowFirstDisplayObject(0)->Type(), S);
    EXPECT_FALSE(game.board.getNextRowFirstDisplayObject(8));
    EXPECT_FALSE(game.data.IsHaveBaseUnit());
    EXPECT_TRUE(game.data.IsHaveUnit());
}

TEST(Pieces, RefillFollowsTheTableAndTheSeed) {
    // The first refill of each board fills the top cells of columns 0 to 2, last column first.
    const std::tuple<Lines, int, std::vector<int>> cases[] = {
        {{{8, 8, 8}}, 0, {4, 1537, 1}},  // the chest comes by the top-up
        {{{T, 8, 8}}, 1, {4, 1, 1}},     // a treasure saved in the turn stops the top-up
    };
    for (const auto& [lines, saved, refilled] : cases) {
        Level level = refillLevelOf(lines, 10, 9000);
        level.random = {{"1", 100},           {"2", 100},        {"16", 100},     {"4", 100},
                        {"petCage", 0, 1, 1}, {"ball", 1, 0, 1}, {"pet", 1, 1, 1}};
        TestBoard game(level);
        game.play({8, 1});
        EXPECT_EQ(game.data.SavePet(), saved);
        std::vector<int> top = game.lines().front();
        // Cuts the line to the refilled columns, as the comparison is about those cells alone.
        top.resize(refilled.size());
        EXPECT_EQ(top, refilled);
    }
}

TEST(Pieces, RefillKeepsToItsBudgetsAndBringsNoTreasureAfterOneIsSaved) {
    Level level = refillLevelOf({{T}, {8, 8, 8}}, 10, 9000);
    // The ball outweighs the rest by far, yet it stops at its budget of two. The other cells are
    // filled from 257, and these pieces count as plain 1 and not as cages.
    level.random = {{"257", 1}, {"pet", 0, 1, 1}, {"ball", 1000, 0, 2}};
    TestBoard game(level);
    game.play({8, 0});
    EXPECT_EQ(game.data.SavePet(), 1);
    EXPECT_EQ(game.board.GetUnitCount(IsPet), 0);
    EXPECT_EQ(game.board.GetAllUnitByRealType(Orb).size(), 2u);
    EXPECT_EQ(game.board.GetAllUnitByRealType(1).size(), 2u);
    // The treasure's budget is still unspent, so a direct request with true yields one treasure,
    // and the second piece falls back to colour 1.
    EXPECT_THAT(game.engine.builder().Random(2, true), testing::UnorderedElementsAre(T, 1));
}

}  // namespace
}  // namespace treasure
