/*
 * Builds the level files from the drawn designs, either with freshly calibrated goals or with
 * those of the present files. For each chosen level it makes the text, looks for a game that wins
 * it, and writes the file when there is one. Shared results are gathered under a lock, and the
 * replays file is written once, after the levels are done.
 */
#include <fmt/core.h>

#include <fstream>
#include <mutex>

#include "levelbot/Arguments.h"
#include "levelbot/LevelSet.h"
#include "levelsmith/Calibration.h"
#include "levelsmith/Difficulty.h"
#include "levelsmith/LevelText.h"
#include "levelsmith/Replays.h"

namespace levelsmith {
namespace {

constexpr std::string_view kUsage = "usage: levelsmith calibrate|redraw [--levels A-B] [--runs N]";
constexpr int kUsualRuns = 1000;

void writeText(const std::filesystem::path& path, const std::string& text) {
    // The flush comes before the test, so that an error which the buffer would hide until closing
    // is still seen.
    if (!(std::ofstream(path) << text << std::flush))
        throw DesignError(path.string() + ": cannot be written");
}

/// Writes the level files and their replays; `redraw` keeps the goals that the files have.
void build(const levelbot::Arguments& arguments) {
    arguments.allowOnly({"--levels", "--runs"});
    const bool recalibrate = arguments.plain() == std::vector<std::string>{"calibrate"};
    if (!recalibrate && arguments.plain() != std::vector<std::string>{"redraw"})
        throw levelbot::BadInput(std::string(kUsage));
    const int runs = arguments.number("--runs", kUsualRuns);
    if (runs < 1) throw levelbot::BadInput("--runs must be at least 1");

    const auto sources = levelbot::contentFolder() / "levels-source";
    const std::vector<Design> designs = readDesigns(sources);
    const auto [first, last] = arguments.range("--levels", std::ssize(designs));
    // The old replays are read in full, so levels outside the chosen range keep their lines when
    // the file is written again.
    Replays replays = parseReplays(levelbot::readText(sources / "replays.txt"));
    std::map<int, std::string> summary;
    std::string unwinnable;
    std::mutex results;

    levelbot::forEachLevel(first, last, [&](int number) {
        // This relies on the designs being numbered from 1 without a hole.
        const Design& design = designs[number - 1];
        const auto file = levelbot::levelFile(levelbot::contentFolder() / "Level", number);
        const auto [goals, winRate] =
            recalibrate ? calibrate(design, runs) : Calibration{goalsOf(levelbot::readText(file))};
        const std::string text = levelText(design, goals);
        // The search plays the very text that would be written, so a replay fits the file and not
        // just the design.
        const std::optional<Replay> replay = findReplay(levelbot::parseLevel(text, design.idea));

        // The slow work is done by now; the lock covers just the shared map, summary and list of
        // failures.
        const std::lock_guard lock(results);
        // Without a win, both the old file and the old replay stay as they were.
        if (replay) {
            writeText(file, text);
            replays[number] = *replay;
        } else {
            unwinnable += fmt::format(" {}", number);
        }
        if (!recalibrate) return;
        summary[number] =
            fmt::format("{:3} won {:.2f} of {:.2f}  moves {:2}  crowns {:2}  share {:3}  stars {:6} {:6}  {}",
                        number, winRate, targetWinRate(design), goals.moves, goals.crowns, goals.share,
                        goals.stars[0], goals.stars[2], design.idea);
    });
    for (const auto& [number, line] : summary) fmt::print("{}\n", line);
    // The replays are saved before the error is thrown, so that they match the level files already
    // written in this run.
    writeText(sources / "replays.txt", replaysText(replays));
    if (!unwinnable.empty()) throw DesignError("not written, since taps alone never won them:" + unwinnable);
}

}  // namespace
}  // namespace levelsmith

int main(int argc, char** argv) {
    try {
        levelsmith::build(levelbot::Arguments({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "levelsmith: {}\n", error.what());
        return 2;
    }
}
