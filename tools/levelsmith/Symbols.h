#pragma once

#include <string_view>

namespace levelsmith {

/// Where the colour in a symbol's low byte comes from. `First` to `Fifth` index the level's palette.
enum class Tint { First, Second, Third, Fourth, Fifth, Any, FirstTwo, None };

/// What one character of a drawn board stands for.
struct Symbol {
    char symbol;
    int code;  ///< the cell code without its colour
    Tint tint = Tint::None;
};

/// A super item that the free gauge can offer.
struct GaugeItem {
    std::string_view name;
    int id;
    int costPercent;  ///< its charge against the hammer's
};

inline constexpr char kMasonry = '%';

/// Throws `DesignError` for an unknown character.
const Symbol& symbolOf(char symbol);
/// True for the symbols of crowns and chests.
bool holdsCrown(char symbol);

/// Throws `DesignError` for an unknown name.
const GaugeItem& gaugeItemNamed(std::string_view name);
const GaugeItem& gaugeItemWithId(int id);

}  // namespace levelsmith
