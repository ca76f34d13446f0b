/*
 * Reads level designs from text and turns each into a checked `Design`. `readDesigns` takes a
 * folder's files in order, `parseDesigns` splits a text at its empty lines, and `parseParagraph`
 * reads the heading, applies the options and checks the result. A malformed paragraph throws a
 * `DesignError` that begins with its heading, so no partial list comes back.
 */
#include "levelsmith/Design.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "levelsmith/Symbols.h"

namespace levelsmith {
namespace {

constexpr std::size_t kWindow = 9;

// Each name leads to the field that it sets, so `applyOption` handles a new numeric option once it
// has an entry here.
constexpr std::pair<std::string_view, int Design::*> kNumberOptions[] = {
    {"moves", &Design::moves},   {"colours", &Design::colours}, {"top", &Design::topMark},
    {"pass", &Design::passMark}, {"charge", &Design::charge},
};

int wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops quietly at the first character that is no digit, so the end is checked
    // too: "12x" fails, as do an empty text, "-3" and a number too large for an int.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw DesignError(fmt::format("\"{}\" is not a whole number", text));
    return value;
}

std::vector<Drop> parseDrops(const std::string& list) {
    std::vector<Drop> drops;
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
        if (item.empty()) throw DesignError("an empty entry in drops");
        // The first character is the symbol, and all the rest must be its number.
        drops.push_back({symbolOf(item[0]).symbol, wholeNumber(item.substr(1))});
    }
    return drops;
}

void applyOption(Design& design, const std::string& word) {
    // Options with a value are matched by `name`, flags by the whole `word`, so "easy=1" is
    // unknown. A bare "moves" gets an empty value, which `wholeNumber` refuses.
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
    for (const auto& [option, field] : kNumberOptions) {
        if (name != option) continue;
        design.*field = wholeNumber(value);
        return;
    }
    if (word == "refill" || word == "clear") {
        design.refill = word == "refill";
    } else if (word == "easy" || word == "hard") {
        design.pace = word == "easy" ? Pace::Easy : Pace::Hard;
    } else if (word == "sweep") {
        design.sweep = true;
    } else if (word == "decorated") {
        design.decorated = true;
    } else if (name == "gauge") {
        design.gaugeItem = gaugeItemNamed(value).id;
    } else if (name == "drops") {
        design.drops = parseDrops(value);
    } else {
        throw DesignError(fmt::format("unknown option \"{}\"", word));
    }
}

void checkShape(const Design& design) {
    if (design.colours < 3 || design.colours > 5) throw DesignError("colours must be 3, 4 or 5");
    if (design.board.size() < kWindow) throw DesignError("a board has at least 9 lines");
    if (design.refill && design.board.size() != kWindow) throw DesignError("a refill board has 9 lines");
    // Both mismatches fail: "refill" without moves, and "clear" with "moves=30".
    if (design.refill != (design.moves > 0)) throw DesignError("refill levels, and only they, have moves");
    for (const std::string& line : design.board) {
        if (line.size() != kWindow) throw DesignError(fmt::format("\"{}\" is not 9 cells wide", line));
        for (const char symbol : line) symbolOf(symbol);
    }
}

/// A paragraph is the number with the idea, the options, and the board.
Design parseParagraph(const std::vector<std::string>& lines) {
    try {
        if (lines.size() < 2) throw DesignError("the options are missing");
        Design design;
        // "12 Two cages" gives the number 12 and the idea "Two cages". Without a blank the whole
        // line is the number and the idea keeps its default.
        const std::size_t blank = lines[0].find(' ');
        design.number = wholeNumber(lines[0].substr(0, blank));
        if (blank != std::string::npos) design.idea = lines[0].substr(blank + 1);
        std::istringstream options(lines[1]);
        for (std::string word; options >> word;) applyOption(design, word);
        design.board.assign(lines.begin() + 2, lines.end());
        // The check needs the options and the board together, as `refill` decides how many lines
        // are allowed.
        checkShape(design);
        return design;
    } catch (const DesignError& error) {
        throw DesignError(fmt::format("{}: {}", lines[0], error.what()));
    }
}

}  // namespace

int Design::crownsOnBoard() const {
    int count = 0;
    for (const std::string& line : board) count += std::ranges::count_if(line, holdsCrown);
    return count;
}

bool Design::rainsCrowns() const {
    // Only the symbol counts here, whatever number the entry has.
    return std::ranges::any_of(drops, holdsCrown, &Drop::symbol);
}

std::vector<Design> parseDesigns(std::string_view text) {
    std::vector<Design> designs;
    std::vector<std::string> paragraph;
    // The first added line end closes a last line that lacks one; the second makes the empty line
    // that completes the last paragraph.
    std::istringstream lines(std::string(text) + "\n\n");
    for (std::string line; std::getline(lines, line);) {
        // A comment is dropped before the test for an empty line, so it does not split a
        // paragraph.
        if (line.starts_with("//")) continue;
        if (!line.empty()) {
            paragraph.push_back(line);
        } else if (!paragraph.empty()) {
            designs.push_back(parseParagraph(paragraph));
            paragraph.clear();
        }
    }
    return designs;
}

std::vector<Design> readDesigns(const std::filesystem::path& folder) {
    // A directory is listed in no fixed order, so the set sorts the paths. It compares them as
    // text: "10.txt" comes before "2.txt", unless the latter is written "02.txt".
    std::set<std::filesystem::path> regions;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (std::isdigit(static_cast<unsigned char>(name[0])) && name.ends_with(".txt"))
            regions.insert(entry);
    }
    std::vector<Design> designs;
    for (const auto& region : regions) {
        std::ostringstream text;
        text << std::ifstream(region).rdbuf();
        for (Design& design : parseDesigns(text.str())) {
            // Numbers start at 1 and run on across the files: after three designs the next must be
            // 4.
            if (design.number != std::ssize(designs) + 1)
                throw DesignError(fmt::format("level {} follows level {}", design.number, designs.size()));
            designs.push_back(std::move(design));
        }
    }
    return designs;
}

}  // namespace levelsmith
