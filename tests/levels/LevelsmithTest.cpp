/*
 * Tests the way from a level's source text to a playable level. Mistakes in a source must be
 * refused with a message that names the level, and the goals that calibrate() finds must give win
 * and star rates near the design's targets when the bot plays. Both tests build their input with
 * source(), so a case differs from a plain level only in what it passes.
 */
#include <gmock/gmock.h>

#include "levels/ShippedLevels.h"
#include "levelsmith/Calibration.h"
#include "levelsmith/Difficulty.h"
#include "levelsmith/LevelText.h"

namespace levels {
namespace {

using namespace levelsmith;

/// A source of level 250 with a given top line over eight plain ones.
std::string source(const std::string& options, const std::string& topLine = ".........") {
    // One top line and eight plain ones make the nine that a refill level must have; the last
    // mistake below appends a tenth.
    std::string text = "250 An idea\n" + options + "\n" + topLine + "\n";
    for (int line = 1; line < 9; ++line) text += ".........\n";
    return text;
}

TEST(Levelsmith, NamesTheLevelAndTheMistakeInASource) {
    const std::pair<std::string, std::string> cases[] = {
        {source("clear", "....?...."), "unknown symbol"},
        {source("clear", "........"), "9 cells wide"},
        {source("clear shiny"), "unknown option"},
        {source("clear colours=6"), "3, 4 or 5"},
        {source("clear gauge=spoon"), "unknown gauge item"},
        {source("refill"), "have moves"},
        {source("refill moves=20 drops=T"), "whole number"},
        {source("refill moves=20") + ".........\n", "has 9 lines"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { parseDesigns(mistake.first); },
                    testing::ThrowsMessage<DesignError>(testing::AllOf(testing::StartsWith("250 An idea: "),
                                                                       testing::HasSubstr(mistake.second))));
    }
}

TEST(Levelsmith, CalibratesToTheTargetOnSeedsItHasNotSeen) {
    constexpr int kRuns = 120;
    for (const char* options : {"refill moves=15 gauge=lava", "refill moves=20 drops=T2 gauge=hammer",
                                "clear colours=3 sweep gauge=hammer"}) {
        const Design design = parseDesigns(source(options)).at(0);
        const auto level = levelbot::parseLevel(levelText(design, calibrate(design, kRuns).goals), options);
        double wins = 0, threeStars = 0;
        for (int seed = 0; seed < kRuns; ++seed) {
            const int stars = playOut(level, seed, levelbot::bot(seed)).stars;
            wins += stars > 0;
            threeStars += stars == 3;
        }
        // With 120 runs, a tolerance of 0.15 allows 18 wins more or fewer than the target.
        EXPECT_NEAR(wins / kRuns, targetWinRate(design), 0.15) << options;
        // The share is of the wins, not of the runs: 15 three-star games among 60 wins give 0.25.
        EXPECT_NEAR(threeStars / wins, targetThreeStarShare(design), 0.2) << options;
    }
}

}  // namespace
}  // namespace levels
