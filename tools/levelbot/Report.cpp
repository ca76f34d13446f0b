/*
 * Measures how often two players win each level, and writes or reads the result as CSV. report
 * checks its options, has forEachLevel run measure on several threads, and prints only when all
 * levels are done. parseReport accepts the same header and field order, so the two must change
 * together.
 */
#include "levelbot/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <sstream>

#include "levelbot/LevelSet.h"
#include "levelbot/Playout.h"

namespace levelbot {
namespace {

constexpr std::string_view kHeader = "level,kind,win_rate,three_star_rate,random_win_rate";
constexpr int kUsualRuns = 100;

Rates measure(int number, const LevelPtr& level, int firstSeed, int runs) {
    // Doubles, so that the divisions below keep their fraction: 37 wins in 100 runs give 0.37.
    double wins = 0, threeStars = 0, randomWins = 0;
    for (int seed = firstSeed; seed < firstSeed + runs; ++seed) {
        // Both players get the same seed and so the same starting game, which makes their rates
        // comparable and a repeated report identical.
        const int stars = playOut(level, seed, bot(seed)).stars;
        wins += stars > 0;
        threeStars += stars == 3;
        randomWins += playOut(level, seed, randomPlayer(seed)).stars > 0;
    }
    return {number, level->dropdown, wins / runs, threeStars / runs, randomWins / runs};
}

}  // namespace

int report(const Arguments& arguments, std::ostream& out) {
    arguments.allowOnly({"--levels", "--runs", "--first-seed", "--folder"});
    if (!arguments.plain().empty()) throw BadInput("report takes options only");
    const std::filesystem::path folder = arguments.text("--folder", contentFolder() / "Level");
    const int count = countLevels(folder);
    if (count == 0) throw BadInput(folder.string() + ": holds no level");
    const auto [first, last] = arguments.range("--levels", count);
    const int runs = arguments.number("--runs", kUsualRuns);
    const int firstSeed = arguments.number("--first-seed", 0);
    if (runs < 1) throw BadInput("--runs must be at least 1");
    // Keeps firstSeed + runs in measure within int. The check on runs comes first, as a negative
    // count would overflow this subtraction.
    if (firstSeed > INT_MAX - runs) throw BadInput("--first-seed is too large");

    // Sized beforehand so that each worker writes only its own slot and needs no lock: with levels
    // 21-40, level 21 goes to slot 0. The output is thus in level order, whichever finishes first.
    std::vector<Rates> lines(last - first + 1);
    forEachLevel(first, last, [&, first = first](int number) {
        lines[number - first] = measure(number, loadLevel(levelFile(folder, number)), firstSeed, runs);
    });
    out << kHeader << '\n';
    for (const Rates& rates : lines) {
        out << fmt::format("{},{},{:.3f},{:.3f},{:.3f}\n", rates.level, rates.refill ? "refill" : "clear",
                           rates.win, rates.threeStars, rates.randomWin);
    }
    return 0;
}

std::vector<Rates> parseReport(const std::string& csv) {
    std::istringstream text(csv);
    std::string line;
    if (!std::getline(text, line) || line != kHeader) throw BadInput("this is not a report");
    std::vector<Rates> lines;
    while (std::getline(text, line)) {
        // With spaces for commas, the stream operators below can split the fields.
        std::ranges::replace(line, ',', ' ');
        std::istringstream fields(line);
        std::string kind;
        Rates& rates = lines.emplace_back();
        if (!(fields >> rates.level >> kind >> rates.win >> rates.threeStars >> rates.randomWin))
            throw BadInput(fmt::format("line {} of the report is damaged", lines.size() + 1));
        rates.refill = kind == "refill";
    }
    return lines;
}

}  // namespace levelbot
