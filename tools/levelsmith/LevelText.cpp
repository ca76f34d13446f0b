/*
 * Turns a design and its goals into the JSON text of a level file, and reads the goals back out of
 * such text. Small helpers return lists of finished entries, which are bracketed and joined as
 * members of one object. The board gets its opening pair first, and then the palette turns its
 * symbols into cell codes. The keys that are written here must match those that the goals are read
 * from, since a redraw takes its goals from the file that it replaces.
 */
#include "levelsmith/LevelText.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "levelsmith/Palette.h"
#include "levelsmith/Scenery.h"
#include "levelsmith/Symbols.h"

namespace levelsmith {
namespace {

using Lines = std::vector<std::string>;

constexpr int kColourWeight = 100;
/// The hammer's charge on a refill level of 3, 4 and 5 colours; a clear level yields half the points.
constexpr int kHammerCharge[] = {5000, 2400, 1400};

// These two symbols leave the colour open, so painting over them takes nothing away that the
// drawing fixed.
bool isDrawnBlock(char symbol) {
    return symbol == '.' || symbol == ',';
}

/// Paints two neighbours of the first window alike, so that the level has an opening move whatever the seed.
Lines withOpeningPair(Lines board) {
    // The window is the first nine lines, searched from the bottom up. Column 7 is the last start,
    // because `pair[1]` is the cell to its right. An equal pair such as "22" leaves the board as
    // drawn; "12" does not count.
    for (int line = 8; line >= 0; --line) {
        for (int column = 0; column < 8; ++column) {
            char* pair = &board[line][column];
            if (pair[0] == pair[1] && pair[0] >= '1' && pair[0] <= '5') return board;
        }
    }
    for (int line = 8; line >= 0; --line) {
        for (int column = 0; column < 8; ++column) {
            char* pair = &board[line][column];
            if (!isDrawnBlock(pair[0]) || !isDrawnBlock(pair[1])) continue;
            pair[0] = pair[1] = '1';
            return board;
        }
    }
    throw DesignError("no two blocks stand side by side in the first window");
}

// The pair is painted on a copy, so the design keeps its drawing. Masonry takes its code from its
// place on the board and not from the symbol table.
Lines boardLines(const Design& design, const Palette& palette) {
    const Lines board = withOpeningPair(design.board);
    Lines lines;
    for (int line = 0; line < std::ssize(board); ++line) {
        std::vector<int> codes;
        for (int column = 0; column < 9; ++column) {
            const char symbol = board[line][column];
            codes.push_back(symbol == kMasonry ? masonryCode(design, line, column) : palette.codeOf(symbol));
        }
        // The width applies to each joined code, so the columns line up from line to line.
        lines.push_back(fmt::format("[{:4}]", fmt::join(codes, ", ")));
    }
    return lines;
}

template <class Key>
std::string tableEntry(Key key, int weight, int least = 0, int most = 0) {
    // Doubled braces print as single ones: key 8 with weight 100 gives "8": {"v": 100, "min": 0,
    // "max": 0}.
    return fmt::format(R"("{}": {{"v": {}, "min": {}, "max": {}}})", key, weight, least, most);
}

Lines refillTable(const Design& design, const Palette& palette) {
    Lines table;
    for (int i = 0; i < design.colours; ++i) table.push_back(tableEntry(palette.colour(i), kColourWeight));
    for (const auto [symbol, amount] : design.drops) {
        if (holdsCrown(symbol)) {
            // The amount is a fixed count here, so it is both the least and the most, and the
            // weight stays 0.
            table.push_back(tableEntry(symbol == 'T' ? "pet" : "petCage", 0, amount, amount));
            // Only the key "pet" tells the rules that a crown lost to a flower will be replaced.
            if (symbol != 'T') table.push_back(tableEntry("pet", 0));
        } else if (symbol == 'o') {
            table.push_back(tableEntry("ball", amount, 0, 2));
        } else {
            table.push_back(tableEntry(palette.codeOf(symbol), amount));
        }
    }
    return table;
}

Lines superItems(const Design& design) {
    if (design.gaugeItem == 0) return {};
    // The array starts at three colours, so `colours` must be 3 to 5. With four colours on a clear
    // level the hammer costs 2400 / 2 = 1200, and an item of 175 percent costs 2100. Multiplying
    // before the division by 100 keeps the percentage from being cut to a whole factor.
    const int hammer = kHammerCharge[design.colours - 3] / (design.refill ? 1 : 2);
    const int usual = hammer * gaugeItemWithId(design.gaugeItem).costPercent / 100;
    return {
        fmt::format(R"({{"id": {}, "score": {}}})", design.gaugeItem, design.charge ? design.charge : usual)};
}

Lines foreground(const Design& design) {
    Lines entries;
    for (const auto [picture, line, column] : decorations(design))
        entries.push_back(
            fmt::format(R"({{"n": "front/{:02}", "x": {}, "y": {}}})", picture, column + 1, line + 1));
    return entries;
}

void addBlock(Lines& members, std::string_view key, std::string_view brackets, const Lines& lines) {
    // An empty list leaves its key out altogether, as for a level without decorations.
    if (lines.empty()) return;
    members.push_back(
        fmt::format("\"{}\": {}\n    {}\n  {}", key, brackets[0], fmt::join(lines, ",\n    "), brackets[1]));
}

}  // namespace

std::string levelText(const Design& design, const Goals& goals) {
    const Palette palette(design);
    Lines members = {
        fmt::format("\"level\": {}", design.number),  fmt::format("\"dropdown\": {}", design.refill),
        fmt::format("\"move\": {}", goals.moves),     fmt::format("\"securenum\": {}", goals.crowns),
        fmt::format("\"blockoff\": {}", goals.share), fmt::format("\"star1\": {}", goals.stars[0]),
        fmt::format("\"star2\": {}", goals.stars[1]), fmt::format("\"star3\": {}", goals.stars[2]),
    };
    members.push_back(fmt::format("\"superitems\": [{}]", fmt::join(superItems(design), ", ")));
    if (design.refill) addBlock(members, "random", "{}", refillTable(design, palette));
    addBlock(members, "data", "[]", boardLines(design, palette));
    addBlock(members, "foreground", "[]", foreground(design));
    return fmt::format("{{\n  {}\n}}\n", fmt::join(members, ",\n  "));
}

// A missing key throws, so a damaged file stops a redraw instead of yielding zero goals.
Goals goalsOf(const std::string& levelText) {
    const auto level = nlohmann::json::parse(levelText);
    return {level.at("move"),
            level.at("securenum"),
            level.at("blockoff"),
            {level.at("star1"), level.at("star2"), level.at("star3")}};
}

}  // namespace levelsmith
