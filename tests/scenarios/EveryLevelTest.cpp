#include <gmock/gmock.h>

#include "app/scene/GameController.h"
#include "level/screen/GameUI.h"
#include "support/LevelPlayer.h"

namespace {

constexpr int kLevels = 320;

// The harness fails the test on any picture, armature, glyph or text that a screen asks for in vain.
TEST(EveryLevel, IsEnteredAndDrawnWithNothingMissing) {
    support::GameHarness game({.maxLevel = kLevels});
    support::LevelPlayer player(game);
    for (int level = 1; level <= kLevels && !testing::Test::HasFailure(); ++level) {
        SCOPED_TRACE(level);
        game.enterLevel(level);
        player.waitForStart();
        EXPECT_GT(
            level::GameUI::Core().MapData().GetUnitCount([](const treasure::Unit* unit) { return unit; }), 0);
        EXPECT_GT(game.drawCalls(), 0);
        app::GameController::getInstance().exitGame();
        game.settle();
    }
}

}  // namespace
