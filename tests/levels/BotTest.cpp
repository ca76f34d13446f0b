/*
 * Holds the bot and its report to the real rules: the sketch the bot plans on must match what
 * HeadlessGame does, and its choice must not lean on what a player can't see. The report tests run
 * the command in process through reportOf and read its csv back with parseReport. Seeds are fixed,
 * so a failure shows up again on the next run. The committed report is compared both with limits
 * on its rates and with rows played afresh.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <sstream>

#include "levelbot/Report.h"
#include "levelbot/bot/Sight.h"
#include "levels/ShippedLevels.h"

namespace levels {
namespace {

using namespace levelbot;
using testing::AllOf, testing::Ge, testing::Le;

// Every call has its own Arguments and stream, so runs can be compared with each other. An
// exception from either step passes through to the caller, which RefusesBadOptions relies on.
std::string reportOf(const std::vector<std::string>& words) {
    std::ostringstream out;
    report(Arguments(words), out);
    return out.str();
}

TEST(Bot, PicturesATapAsTheRulesPlayIt) {
    // Clear levels of nine lines, which hide nothing: crates, chests, ledges, blasts, flowers, locks, webs,
    // cubes.
    for (const int number : {11, 30, 43, 50, 74, 90, 103, 123, 170, 216, 263, 290}) {
        HeadlessGame game(shipped(number), 7);
        const Player player = randomPlayer(number);
        while (game.result() == 0) {
            // The sketch is taken anew before each move, so a mismatch belongs to that one move
            // and not to errors carried along.
            Sketch pictured = lookAt(game.board());
            // Each tap is tried on a copy, because the game itself must stay at the position that
            // was sketched.
            for (const int place : pictured.taps())
                ASSERT_TRUE(
                    HeadlessGame(game).play({{Sketch::lineOf(place), Sketch::columnOf(place)}}).accepted);
            // An unfinished game without a move makes value() throw, so the loop can't go on
            // without progress.
            const Move move = player.nextMove(game).value();
            pictured.tap(Sketch::placeOf(move.cell.line, move.cell.row));
            game.play(move);
            const Sketch real = lookAt(game.board());
            for (int place = 0; place < Sketch::kCells; ++place)
                ASSERT_EQ(pictured[place].kind, real[place].kind)
                    << "level " << number << ", move " << game.data().MoveStep();
        }
    }
}

TEST(Bot, KnowsNeitherTheComingRefillsNorTheLinesBelowTheWindow) {
    for (const int number : {47, 58}) {
        const LevelPtr level = shipped(number);
        for (int seed = 0; seed < 20; ++seed) {
            const HeadlessGame game(level, seed);
            // The twin starts from the codes now on the board, so both games show the same window
            // although their seeds differ by 500.
            treasure::Level other = level->withBoard(game.board().getCurrentMap());
            for (std::size_t line = 9; line < other.data.size(); ++line)
                other.data[line].fill(treasure::StoneType);
            const HeadlessGame twin(std::make_shared<treasure::Level>(other), seed + 500);
            // Both bots get the same seed, so a different cell can only come from a difference
            // between the games.
            EXPECT_EQ(bot(seed).nextMove(game)->cell, bot(seed).nextMove(twin)->cell);
        }
    }
}

TEST(Bot, UsesAFullGaugeOnAStuckBoard) {
    // A pair fills the gauge, and then only its hammer can bring the treasure down.
    treasure::Level level{.data = treasure::CodeGrid(9), .starScore = {1, 2, 3}, .securenum = 1};
    level.data[7][0] = treasure::PetType;
    // The treasure stands on the single 1, which has no partner, so the two 2s are the only group.
    // With star marks of 1, 2 and 3 points the outcome is all or nothing: 3 stars or 0.
    level.data[8] = {1, 2, 2};
    level.superitems = {{treasure::BusterType, 40}};
    const auto shared = std::make_shared<treasure::Level>(level);
    EXPECT_EQ(playOut(shared, 0, bot(0)).stars, 3);
    EXPECT_EQ(playOut(shared, 0, bot(0, false)).stars, 0);
}

TEST(Report, GivesRepeatableRatesInWhichSkillShows) {
    const std::string csv = reportOf({"--levels", "13-15", "--runs", "20", "--first-seed", "300"});
    EXPECT_THAT(csv, testing::StartsWith("level,kind,win_rate,three_star_rate,random_win_rate\n13,clear,"));
    EXPECT_EQ(csv, reportOf({"--levels", "13-15", "--runs", "20", "--first-seed", "300"}));
    EXPECT_NE(csv, reportOf({"--levels", "13-15", "--runs", "20"}));

    const std::vector<Rates> lines = parseReport(csv);
    ASSERT_EQ(lines.size(), 3);
    const Rates& rates = lines.back();
    EXPECT_TRUE(rates.level == 15 && rates.refill);
    EXPECT_GT(rates.win, rates.threeStars);
    EXPECT_GT(rates.threeStars, 0.1);
    EXPECT_GT(rates.win, rates.randomWin + 0.25);
}

/// The mean of one rate over a region.
double regionMean(const std::vector<Rates>& lines, int region, double Rates::*rate) {
    // Rows are found by position: lines[0] is level 1, and region 0 starts there. The report must
    // therefore be complete and in level order.
    double sum = 0;
    for (int i = region * kLevelsPerRegion; i < (region + 1) * kLevelsPerRegion; ++i) sum += lines[i].*rate;
    return sum / kLevelsPerRegion;
}

TEST(Report, TheCommittedOneIsWhatTheLevelsGiveAndKeepsTheirPromises) {
    const std::string committed =
        readText((contentFolder().parent_path() / "docs/levels/report.csv").string());
    const std::vector<Rates> lines = parseReport(committed);
    // This has to stop the test on a mismatch, since regionMean indexes the rows without a check.
    ASSERT_EQ(lines.size(), kLevels);
    for (const Rates& rates : lines) {
        EXPECT_GE(rates.win, rates.level <= kLevelsPerRegion ? 0.9 : 0.25) << rates.level;
        EXPECT_GE(rates.threeStars, 0.1) << rates.level;
    }
    constexpr int kRegions = kLevels / kLevelsPerRegion;
    EXPECT_GE(regionMean(lines, 0, &Rates::win), 0.9);
    for (int region = kRegions - 4; region < kRegions; ++region)
        EXPECT_THAT(regionMean(lines, region, &Rates::win), AllOf(Ge(0.45), Le(0.6))) << region + 1;
    for (int region = 1; region < kRegions; ++region) {
        EXPECT_GE(regionMean(lines, region, &Rates::win) - regionMean(lines, region, &Rates::randomWin), 0.25)
            << region + 1;
    }

    // A sample from every region, played again: a change of the levels or the rules shows here.
    std::istringstream text(committed);
    // Row 0 is the header, so rows[number] is the row of that level without an offset.
    std::vector<std::string> rows(kLevels + 1);
    for (std::string& row : rows) std::getline(text, row);
    for (int number = 7; number <= kLevels; number += kLevelsPerRegion) {
        const std::string levels = fmt::format("{0}-{0}", number);
        // Only the levels are given, so the committed report must have been made with the default
        // runs and first seed. getline drops the line ends, which are put back here.
        EXPECT_EQ(reportOf({"--levels", levels}), rows.front() + '\n' + rows[number] + '\n')
            << "run levelbot report > docs/levels/report.csv";
    }
}

TEST(Report, RefusesBadOptions) {
    const std::vector<std::string> cases[] = {{"--levels", "0-3"},   {"--levels", "5-4"},
                                              {"--levels", "1-321"}, {"--levels", "1-"},
                                              {"--runs", "0"},       {"--folder", "no/such"}};
    for (const auto& words : cases) EXPECT_THROW(reportOf(words), BadInput) << words[1];
}

}  // namespace
}  // namespace levels
