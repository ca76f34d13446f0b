#include "treasure/random/V0.h"

#include <algorithm>

namespace treasure {
namespace {

/// The entry on which `roll`, a number below the sum of the weights, falls.
template <class Entry>
const Entry& walk(const std::vector<Entry>& entries, std::int64_t roll) {
    auto entry = entries.begin();
    for (; roll >= entry->v; ++entry) roll -= entry->v;
    return *entry;
}

}  // namespace

V0::V0(const Level& level, int seed) : random_(seed) {
    Tables tables{.data = level.random};
    for (const RefillEntry& entry : tables.data) {
        tables.dataSum += entry.v;
        if (entry.key == "petCage") tables.petCage = entry;
        if (entry.key == "pet") tables.pet = entry;
        if (entry.key == "ball") tables.ball = entry;
        if (!IsBasicNormalType(entry.code())) continue;
        const int colour = entry.code() & 255;
        auto known = std::ranges::find(tables.colorData, colour, &ColourWeight::colour);
        if (known == tables.colorData.end()) known = tables.colorData.insert(known, {colour, 0});
        known->v += entry.v;
        tables.colorDataSum += entry.v;
    }
    // Checked level files never get here without a colour; a level made in code refills with the first.
    if (tables.colorDataSum == 0)
        tables = {.data = {{"1", 1}}, .colorData = {{1, 1}}, .dataSum = 1, .colorDataSum = 1};
    tables_ = std::make_shared<const Tables>(std::move(tables));
}

void V0::RandVector(std::vector<int>& codes) {
    for (int& code : codes) std::swap(code, codes[getNextInt() % codes.size()]);
}

const RefillEntry& V0::RandomAllType() {
    return walk(tables_->data, getNextInt() % tables_->dataSum);
}

int V0::RandomColorType(int layer) {
    return walk(tables_->colorData, getNextInt() % tables_->colorDataSum).colour | layer;
}

int V0::RandomType(int mask) {
    for (;;) {
        const int colour = kColours[getNextInt() % kColours.size()];
        if (colour & mask) return colour;
    }
}

}  // namespace treasure
