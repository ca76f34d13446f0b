/*
 * Gives a level one of six colour orders, chosen by its number, and adds colour bits in that order
 * to the codes of the symbol table.
 */
#include "levelsmith/Palette.h"

#include <numeric>

#include "levelsmith/Symbols.h"

namespace levelsmith {
namespace {

constexpr std::array<int, 5> kOrders[] = {
    {8, 4, 2, 16, 1}, {2, 8, 1, 4, 16}, {1, 2, 4, 8, 16},
    {1, 8, 2, 16, 4}, {2, 4, 1, 16, 8}, {8, 4, 1, 16, 2},
};

}  // namespace

Palette::Palette(const Design& design)
    : order_(kOrders[design.number % std::size(kOrders)]), colours_(design.colours) {}

int Palette::codeOf(char symbol) const {
    const Symbol& meaning = symbolOf(symbol);
    switch (meaning.tint) {
        case Tint::None:
            return meaning.code;
        case Tint::Any:
            return meaning.code | maskOfFirst(colours_);
        case Tint::FirstTwo:
            return meaning.code | maskOfFirst(2);
        default:
            // `First` to `Fifth` have the values 0 to 4, so the enum's order must stay that of the
            // palette.
            return meaning.code | colour(static_cast<int>(meaning.tint));
    }
}

int Palette::maskOfFirst(int count) const {
    // Level 7 takes order 1, so three colours give 2 + 8 + 1 = 11; the bits differ, so the sum is
    // a mask.
    return std::accumulate(order_.begin(), order_.begin() + count, 0);
}

}  // namespace levelsmith
