/*
 * Checks how the board finds cells, scrolls its window over a taller map and lists the cells to
 * refill. Boards are built straight from line tables, and no moves are played.
 */
#include "treasure/rules/TestBoard.h"

namespace treasure {
namespace {

using testing::ElementsAre;

TEST(Board, LooksUpCellsThroughItsWindowAndFindsNothingBesideTheMap) {
    TestBoard game(levelOf(Lines(20, Lines::value_type(DefaultScreenRow, 1))));
    const auto typeAt = [&](int line, int row, bool checkEndline) {
        const UnitPtr& unit = game.board.GetUnit(line, row, checkEndline);
        return unit ? unit->Type() : 0;
    };
    const std::tuple<int, int, bool, int> cases[] = {
        {20, 4, true, FloorType}, {20, 4, false, FloorType}, {9, 4, true, 0},   {9, 4, false, 1},
        {20, 9, false, 0},        {20, -1, false, 0},        {21, 0, false, 0}, {-1, 0, false, 0},
    };
    for (const auto& [line, row, checkEndline, type] : cases) {
        EXPECT_EQ(typeAt(line, row, checkEndline), type) << line << "," << row << " " << checkEndline;
    }
    EXPECT_FALSE(game.board.GetUnderUnit(19, 9));

    EXPECT_EQ(game.board.gameMoveDown(5), 5);
    // After 5 lines, 6 remain before the window meets the end of the map, so a request for 10 is
    // cut to 6.
    EXPECT_EQ(game.board.gameMoveDown(10), 6);
    EXPECT_EQ(game.board.StartLine(), 11);
    EXPECT_EQ(typeAt(9, 4, true), 1);  // lines above the window stay in sight
}

TEST(Board, RefillsFromTheLastColumnUpAndScrollsPastWhatCannotMove) {
    Lines lines(DefaultScreenLine, Lines::value_type(DefaultScreenRow, StoneType));
    lines[0][0] = lines[0][8] = lines[1][8] = 0;
    lines[2][8] = HideWallType;
    lines[3][8] = 0;
    TestBoard game(levelOf(lines));
    EXPECT_THAT(game.board.GetEmptyPosition(), ElementsAre(Cell{3, 8}, Cell{1, 8}, Cell{0, 8}, Cell{0, 0}));

    const std::pair<int, int> firstLines[] = {{WallType, 9}, {kLockCageCode + 1, 0}, {StoneType, 0}};
    for (const auto& [code, emptyLines] : firstLines) {
        Lines stuck(DefaultScreenLine, {WallType, ChainLocksType, EmptyBlockType, WallType});
        // A lock cage or stone in the top line stops the scrolling at once.
        stuck[0][3] = code;
        EXPECT_EQ(TestBoard(levelOf(stuck)).board.MoveEmptyLine(), emptyLines) << code;
    }
}

}  // namespace
}  // namespace treasure
