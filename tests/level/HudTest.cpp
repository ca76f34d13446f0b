#include "level/Table.h"
#include "level/hud/GameScenePanel.h"
#include "level/hud/StarTrack.h"

namespace level {
namespace {

using treasure::GameStateType;

TEST(HudTest, GoalsAreTickedAsTheyAreMet) {
    // Fifty pieces, with a group of 29 on top and the treasure over a pair.
    Table table({.lines = {{16},
                           {1, 1, 1, 1, 1, 1},
                           {1, 1, 1, 1, 1, 1, 1, 1},
                           {1, 1, 1, 1, 1, 1, 1, 1},
                           {1, 1, 1, 1, 1, 1, 1, 16, 132},
                           {16, 16, 8, 4, 8, 4, 8, 4, 2},
                           {4, 8, 4, 8, 4, 8, 4, 8, 2}},
                 .stars = {1000, 8410, 20'000},
                 .treasures = 1,
                 .clearPercent = 58});
    const GameScenePanel& bar = GameScenePanel::getInstance();
    EXPECT_TRUE(table.game.find("0%/58%"));

    table.player.play({4, 0});
    EXPECT_TRUE(table.game.find("8410/1000"));
    EXPECT_TRUE(table.game.find("58%/58%"));
    EXPECT_TRUE(table.game.find("0/1"));
    EXPECT_EQ(table.game.find<StarTrack>()->starsWon(), 2);
    EXPECT_EQ(bar.getExitType(), GameStateType::QuitGame);

    table.player.play({8, 8});
    EXPECT_TRUE(table.game.find("1/1"));
    EXPECT_EQ(bar.getExitType(), GameStateType::Succeed);
}

TEST(HudTest, ABlastShakesTheBoardBackToItsPlace) {
    Table table({.lines = chequered(3) + filled(1, 1)}, {.maxLevel = kLevel, .gems = 10});
    const rt::Point rest = table.player.at({0, 0});
    table.player.tapBooster(data::GoodsId::kBomb);
    table.player.tapCell({6, 4});
    EXPECT_TRUE(table.game.advanceUntil([&] { return table.player.at({0, 0}) != rest; }, 0.2));
    table.game.advance(0.6);
    EXPECT_EQ(table.player.at({0, 0}), rest);
}

}  // namespace
}  // namespace level
