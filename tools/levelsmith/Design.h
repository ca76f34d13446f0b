#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace levelsmith {

/// A source that cannot become a level; the message says where and why.
struct DesignError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a level sits in the rhythm of its region.
enum class Pace { Easy, Normal, Hard };

/// A piece that the refill brings besides plain blocks.
struct Drop {
    char symbol = 0;
    int amount = 0;  ///< crowns and chests: how many are kept on the board; others: a weight, 100 to a colour
};

/// One level as it is drawn in content/levels-source, whose README explains the form.
struct Design {
    int number = 0;
    std::string idea;
    bool refill = false;
    int moves = 0;
    int colours = 4;
    bool sweep = false;  ///< a cleared share is asked for
    int passMark = 0;    ///< 0 leaves it to the calibration
    int topMark = 0;     ///< for three stars; likewise
    int gaugeItem = 0;
    int charge = 0;  ///< 0 leaves it to the item and the number of colours
    bool decorated = false;
    Pace pace = Pace::Normal;
    std::vector<Drop> drops;
    std::vector<std::string> board;

    /// Crowns and chests drawn on the board.
    int crownsOnBoard() const;
    /// The refill brings crowns or chests.
    bool rainsCrowns() const;
};

/// The designs of one source text, in its order.
std::vector<Design> parseDesigns(std::string_view text);
/// The designs of a folder's region files, numbered from 1 without a hole.
std::vector<Design> readDesigns(const std::filesystem::path& folder);

}  // namespace levelsmith
