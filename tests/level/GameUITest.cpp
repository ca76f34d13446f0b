#include "level/Table.h"

namespace level {
namespace {

/// A pair at the bottom left, under two lines that fall into its place.
LevelDraft fallingPair() {
    return {.lines = chequered(2) + Lines{{1, 1, 2, 4, 8, 2, 4, 8, 2}}};
}

/// Taps without letting a frame pass.
void tapAtOnce(Table& table, treasure::Cell cell) {
    table.game.press(table.player.at(cell));
    table.game.release(table.player.at(cell));
}

TEST(GameUITest, TheBoardKeepsItsPaceWhateverTheFrameRate) {
    const auto turnSeconds = [](double frame) {
        Table table(fallingPair());
        tapAtOnce(table, {8, 0});
        int frames = 0;
        do {
            table.game.jump(frame);
        } while (++frames < 1000 && !GameUI::Core().isAtRest());
        return frames * frame;
    };
    const double at60 = turnSeconds(1.0 / 60);
    ASSERT_GT(at60, 6.0 / treasure::DefaultFPS);
    EXPECT_NEAR(turnSeconds(1.0 / 30), at60, 1.0 / 30);
    EXPECT_NEAR(turnSeconds(1.0 / 20), at60, 1.0 / 20);

    // After a stall the board takes a few steps only, so nothing jumps out of sight.
    Table table(fallingPair());
    tapAtOnce(table, {8, 0});
    table.game.jump(10);
    EXPECT_FALSE(GameUI::Core().isAtRest());
}

}  // namespace
}  // namespace level
