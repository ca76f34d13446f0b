/*
 * Holds the fixed tables that give board characters their cell codes and gauge items their ids and
 * costs. Lookups by character, name or id share one search, which throws for a key that is not in
 * the table. The palette adds the colours later, as each row's tint directs.
 */
#include "levelsmith/Symbols.h"

#include <fmt/core.h>

#include <algorithm>

#include "levelsmith/Design.h"

namespace levelsmith {
namespace {

// The low byte stays free for a colour mask or a piece's own code. Two cages give 1 << 8 | 1 << 16
// = 65792.
constexpr int layers(int inner, int outer = 0) {
    return inner << 8 | outer << 16;
}

constexpr int kCage = 1, kDouble = 2, kOrb = 4, kGlass = 5, kChest = 6, kLock = 8, kBox = 10, kStoutBox = 11;
constexpr int kBomb = 129, kKey = 130, kRocket = 134;

// A row without a tint gets `Tint::None`, and its code is then used as it stands.
constexpr Symbol kSymbols[] = {
    {'.', 0, Tint::Any},
    {',', 0, Tint::FirstTwo},
    {'1', 0, Tint::First},
    {'2', 0, Tint::Second},
    {'3', 0, Tint::Third},
    {'4', 0, Tint::Fourth},
    {'5', 0, Tint::Fifth},
    {'_', 0},
    {'#', 255},
    {'=', 251},
    {'~', 253},
    {kMasonry, 240},
    {'T', 132},
    {'C', layers(kChest), Tint::Any},
    {'P', layers(kChest), Tint::First},
    {'v', layers(kCage), Tint::Any},
    {'p', layers(kCage), Tint::Second},
    {'q', layers(kCage), Tint::Third},
    {'V', layers(kCage, kCage), Tint::Any},
    {'L', layers(kLock), Tint::Any},
    {'+', layers(kDouble), Tint::Any},
    {'*', layers(kDouble, kCage), Tint::Any},
    {'o', layers(kOrb), Tint::Any},
    {'x', layers(kBox)},
    {'X', layers(kStoutBox)},
    {'c', layers(kBox), Tint::Any},
    {'D', layers(kStoutBox), Tint::Any},
    {'b', kBomb},
    {'B', kBomb | layers(kGlass)},
    {'r', kRocket},
    {'R', kRocket | layers(kGlass)},
    {'K', kKey | layers(kGlass)},
    {'k', kKey | layers(kCage, kGlass)},
    {'w', 131},
    {'s', 133},
    {'e', 136},
    {'z', 141},
};

constexpr GaugeItem kGaugeItems[] = {
    {"hammer", 139, 100},
    {"lava", 129, 175},
    {"wand", 135, 250},
    {"cube", 1024, 250},
};

// The member pointer picks the column to compare, so one search serves both tables. The result
// refers to a row of a constant table and stays valid for the whole run.
template <class Row, std::size_t N, class Key>
const Row& lookUp(const Row (&table)[N], Key Row::*field, Key key, std::string_view what) {
    const Row* row = std::ranges::find(table, key, field);
    if (row == std::end(table)) throw DesignError(fmt::format("unknown {} \"{}\"", what, key));
    return *row;
}

}  // namespace

const Symbol& symbolOf(char symbol) {
    return lookUp(kSymbols, &Symbol::symbol, symbol, "symbol");
}

bool holdsCrown(char symbol) {
    // These are the rows with code 132 or a chest layer; a new row of that kind must be added here
    // too.
    return symbol == 'T' || symbol == 'C' || symbol == 'P';
}

const GaugeItem& gaugeItemNamed(std::string_view name) {
    return lookUp(kGaugeItems, &GaugeItem::name, name, "gauge item");
}

const GaugeItem& gaugeItemWithId(int id) {
    return lookUp(kGaugeItems, &GaugeItem::id, id, "gauge item");
}

}  // namespace levelsmith
