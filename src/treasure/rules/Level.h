#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "treasure/rules/Codes.h"

namespace treasure {

/// Cell codes by line, top first; 0 or less is an empty cell.
using CodeGrid = std::vector<std::array<int, DefaultScreenRow>>;

/// A booster that a level offers for free, and the charge that it needs.
struct SuperItem {
    int id = 0;
    int score = 0;
};

/// One key of a refill table: a cell code in decimal, or "pet", "petCage" or "ball".
struct RefillEntry {
    std::string key;
    int v = 0;  ///< weight
    int min = 0;
    int max = 0;

    /// The key as a cell code; 0 for a word.
    int code() const;
};

/// A picture over the board; `x` is its column and `y` its line, both counted from 1.
struct Decoration {
    std::string n;
    int x = 0;
    int y = 0;
};

/// A checked level file.
struct Level {
    /// Checks and converts a parsed level file; on failure `problem` says what is wrong with it.
    static std::optional<Level> read(const nlohmann::ordered_json& file, std::string& problem);
    /// The same for the text of a file.
    static std::optional<Level> parse(std::string_view text, std::string& problem);

    /// This level with a saved board in place of its own; decorations move up with the lines that are gone.
    Level withBoard(const CodeGrid& saved) const;
    /// The refill table's entry for a key, or null.
    const RefillEntry* refillEntry(std::string_view key) const;

    CodeGrid data;
    bool dropdown = false;           ///< a refill level, otherwise a clear level
    std::array<int, 3> starScore{};  ///< the first threshold is the pass mark
    int move = 0;                    ///< 0: no limit
    int blockoff = 0;                ///< percentage of pieces to clear
    int securenum = 0;               ///< treasures to save
    std::vector<SuperItem> superitems;
    std::vector<RefillEntry> random;  ///< in file order, which decides the draws
    std::vector<Decoration> foreground;
    int level = 0;
    std::optional<int> randv;
    int actitem = 0;
};

}  // namespace treasure
