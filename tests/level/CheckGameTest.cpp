/*
 * Judges hand-made counters against the goals of one level, by the reasons given for a loss and by
 * whether the goals were nearly met.
 */
#include "level/goals/CheckGame.h"

#include <gmock/gmock.h>

#include "support/Harness.h"
#include "treasure/rules/Engine.h"

namespace level {
namespace {

TEST(CheckGameTest, JudgesEachGoalAtItsEdge) {
    // The score goal counts what the erased blocks add: 2999 + 7000 = 9999 misses 10,000. Nearly
    // means 80 percent of the score goal (8000) or 90 percent of the clearing goal (63 of 70),
    // while two pets of three are not enough. Losing 310 blocks fails the clearing goal although
    // 70 percent is erased; losing 300 does not.
    const struct {
        int score, erased, lost, saved;
        std::vector<LossReason> reasons;
        bool almost;
    } cases[] = {
        // Of 1000 blocks, each erased one adds 10 points.
        {3000, 700, 300, 3, {}, true},         {2999, 700, 0, 3, {{-1, 9999}}, true},
        {1000, 700, 0, 3, {{-1, 8000}}, true}, {999, 700, 0, 3, {{-1, 7999}}, false},
        {9000, 699, 0, 3, {{-3, 69}}, true},   {9000, 700, 310, 3, {{-3, 70}}, true},
        {9000, 630, 0, 3, {{-3, 63}}, true},   {9000, 629, 0, 3, {{-3, 62}}, false},
        {9000, 700, 0, 2, {{-2, 2}}, false},   {0, 0, 0, 0, {{-1, 0}, {-3, 0}, {-2, 0}}, false},
    };
    support::Harness harness;
    treasure::Level level;
    level.data.resize(treasure::DefaultScreenLine);
    level.starScore = {10'000, 20'000, 50'000};
    level.blockoff = 70;
    level.securenum = 3;
    treasure::EngineHost host;
    treasure::Engine engine(host);
    engine.SetMap(std::make_shared<treasure::Level>(level), 0);

    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        treasure::Counters counters;
        counters.allBlock = 1000;
        counters.score = each.score;
        counters.eraseBlock = each.erased;
        counters.lostBlock = each.lost;
        counters.savePet = each.saved;
        const treasure::GameData data(engine, counters);
        EXPECT_EQ(CheckGame::getLostArray(data), each.reasons);
        EXPECT_EQ(CheckGame::getAlmost(data), each.almost);
    }
}

}  // namespace
}  // namespace level
