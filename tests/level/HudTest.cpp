/*
 * Checks the display around the board: goal counters, the star track, the shake of a blast, timed
 * animations and where the parts stand on screen. Scores come from play on small boards or are set
 * straight on the track, and the checks read node names, positions or the pixels of screenshots.
 * Effects need the game to be advanced, while GameTween is driven by hand with chosen times.
 */
#include <cmath>

#include "data/tables/Goods.h"
#include "level/Table.h"
#include "level/boosters/FreeBar.h"
#include "level/hud/GameMoves.h"
#include "level/hud/GameScenePanel.h"
#include "level/hud/GameTween.h"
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

    // The group of 29 gives 10 × 29² = 8410, which is just the second threshold, and 29 of 50
    // pieces are 58 percent.
    table.player.play({4, 0});
    EXPECT_TRUE(table.game.find("8410/1000"));
    EXPECT_TRUE(table.game.find("58%/58%"));
    EXPECT_TRUE(table.game.find("0/1"));
    EXPECT_EQ(table.game.find<StarTrack>()->starsWon(), 2);
    // Leaving now still counts as quitting, as the treasure is not down yet.
    EXPECT_EQ(bar.getExitType(), GameStateType::QuitGame);

    // The pair lies under the treasure, which drops to the bottom once it is gone.
    table.player.play({8, 8});
    EXPECT_TRUE(table.game.find("1/1"));
    EXPECT_EQ(bar.getExitType(), GameStateType::Succeed);
}

TEST(HudTest, StarsKeepApartAndTheFillMeetsEachAsItIsWon) {
    // In track lengths: the least distance between marks, and the first mark's clearance of the number.
    constexpr double kGap = 56.0 / 470, kFirst = 30.0 / 470;
    struct Case {
        std::array<int, 3> thresholds;
        std::array<double, 3> marks;
    };
    // Marks start as shares of the third threshold: 1000 of 5000 is 0.2. With 9800 and 9900 of
    // 10,000 they would crowd, so they are pushed left from the end by a gap of about 0.119 each.
    // 100 of 60,000 lies too near the start and is moved to kFirst. Three zeros give the marks of
    // the crowded case instead of a division by zero.
    const Case cases[] = {{{1000, 3000, 5000}, {0.2, 0.6, 1}},
                          {{9800, 9900, 10'000}, {1 - 2 * kGap, 1 - kGap, 1}},
                          {{100, 3000, 60'000}, {kFirst, kFirst + kGap, 1}},
                          {{0, 0, 0}, {1 - 2 * kGap, 1 - kGap, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thresholds[0]);
        const auto marks = StarTrack::marksOf(c.thresholds);
        for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_NEAR(marks[i], c.marks[i], 1e-9);
    }

    Table table({.lines = chequered(3), .stars = {9800, 9900, 10'000}});
    const StarTrack& track = *table.game.find<StarTrack>();
    const auto marks = StarTrack::marksOf({9800, 9900, 10'000});
    EXPECT_EQ(track.shareOf(-5), 0);
    // The fill runs evenly between marks and not with the raw score: 4900 is halfway to the first
    // threshold and so gives half its mark, about 0.38, though it is 49 percent of 10,000.
    EXPECT_NEAR(track.shareOf(4900), marks[0] / 2, 1e-9);
    EXPECT_NEAR(track.shareOf(9800), marks[0], 1e-9);
    EXPECT_NEAR(track.shareOf(9850), (marks[0] + marks[1]) / 2, 1e-9);
    EXPECT_EQ(track.shareOf(10'000), 1);
    EXPECT_EQ(track.shareOf(50'000), 1);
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

TEST(HudTest, ASteppedRunUpdatesOnceATickAndEndsOnOne) {
    GameTween runner;
    const int shaken = 0;
    std::vector<double> ofShaken, ofNone;
    runner.RunAnimation(&shaken, 0.35, 0.05, [&](double t, GameTween::Record&) { ofShaken.push_back(t); });
    runner.RunAnimation(nullptr, 0.1, 0.05, [&](double t, GameTween::Record&) { ofNone.push_back(t); });
    // Four steps of 0.05 fit into 0.2, yet one update comes, at 0.2 / 0.35 = 0.57. The shorter run
    // is past its 0.1 and ends on 1.
    runner.onWorldTimerRunHandler(0.2);  // a long frame does not catch up
    runner.onWorldTimerRunHandler(0.01);
    // Kill sends a last update of 1, so what was shaken ends in its final state, and the tick
    // after it adds nothing.
    runner.Kill(&shaken);
    runner.onWorldTimerRunHandler(1);

    using testing::DoubleNear;
    EXPECT_THAT(ofShaken, ElementsAre(0, DoubleNear(0.2 / 0.35, 1e-9), DoubleNear(0.21 / 0.35, 1e-9), 1));
    EXPECT_THAT(ofNone, ElementsAre(0, 1));
}

/// The first and the last row of the screen in which hiding `node` changes a pixel.
std::pair<int, int> rowsDrawn(support::Harness& game, rt::Node& node) {
    // Compares two screenshots with no time passed between them, so the result is what reaches the
    // pixels and not the node's bounds. The node must be visible beforehand, as it is left
    // visible. With no pixel changed the result is {height, -1}.
    const rt::Bitmap shown = game.screenshot();
    node.setVisible(false);
    const rt::Bitmap hidden = game.screenshot();
    node.setVisible(true);
    std::pair rows{shown.height(), -1};
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == hidden.pixel(x, y)) continue;
            rows = {std::min(rows.first, y), y};
            break;
        }
    }
    return rows;
}

TEST(HudTest, TheThirdStarStandsClearOfTheBoardsFrame) {
    constexpr int kGap = 2;
    for (const auto& [width, height] : {std::pair{640, 960}, std::pair{768, 1024}}) {
        SCOPED_TRACE(width);
        support::GameHarness game({.maxLevel = kLevel, .lives = 5}, {.width = width, .height = height});
        support::LevelPlayer player{game};
        player.enter(kLevel, refillLevel(5, {100, 200, 300}));
        const int frameTop = rowsDrawn(game, GameUI::Core()).first;
        StarTrack& track = *game.find<StarTrack>();
        for (const int score : {0, 300}) {
            SCOPED_TRACE(score);
            track.setScore(score);
            game.advance(1);
            // The star's icon changes with the score, so the node is looked up after the score is
            // set.
            rt::Node* star = game.find(score == 0 ? "icon 66" : "icon 20", &track);
            ASSERT_TRUE(star);
            EXPECT_LE(rowsDrawn(game, *star).second + kGap, frameTop);
        }
    }
}

/// The tutorial's lessons cut their holes around these places of a 640 × 960 screen.
TEST(HudTest, ThePartsStandWhereTheLessonsPointAtThem) {
    LevelDraft draft = refillLevel(5, {100, 200, 300});
    draft.treasures = 1;
    draft.clearPercent = 50;
    draft.superItem = {data::GoodsId::kHammer, 300};
    Table table(draft);
    const auto expectWithin = [](rt::Rect hole, const rt::Node& part, double fill) {
        constexpr double kSlack = 4;
        const rt::Rect shown = part.getBounds(nullptr);
        EXPECT_GE(shown.x, hole.x - kSlack);
        EXPECT_GE(shown.y, hole.y - kSlack);
        EXPECT_LE(shown.x + shown.width, hole.x + hole.width + kSlack);
        EXPECT_LE(shown.y + shown.height, hole.y + hole.height + kSlack);
        // The part must also fill the hole: at 0.9, the goal panel has to be at least 394 of 438
        // pixels wide.
        EXPECT_GE(shown.width, fill * hole.width);
    };
    const auto expectNear = [](rt::Point middle, rt::Point shown, double radius) {
        EXPECT_LT(std::hypot(shown.x - middle.x, shown.y - middle.y), radius);
    };
    {
        SCOPED_TRACE("the goal panel");
        expectWithin({98, 2, 438, 168}, *GameScenePanel::getInstance().getChildAt(0), 0.9);
    }
    {
        SCOPED_TRACE("the score bar");
        expectWithin({0, 140, 640, 102}, *table.game.find<StarTrack>(), 0.9);
    }
    {
        SCOPED_TRACE("the moves");
        expectNear({45, 35}, table.game.centerOf(*table.game.find("5", table.game.find<GameMoves>())), 40);
    }
    {
        SCOPED_TRACE("the gauge");
        expectNear({590, 910}, FreeBar::getInstance().localToGlobal({-38, -35}), 40);
    }
}

}  // namespace
}  // namespace level
