/*
 * Converts an interrupted level between a Snapshot and its JSON record. Both directions walk the
 * same table of counters, so a counter added there is read and written alike. Reading takes the
 * board before the held treasures, because its line count bounds their cells. A malformed held
 * cell rejects the whole record by throwing Invalid, whereas a bad colour permutation is merely
 * dropped.
 */
#include "treasure/rules/Snapshot.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "treasure/rules/JsonFields.h"

namespace treasure {
namespace {

using fields::Invalid;
using fields::Json;

struct CounterField {
    const char* key;
    int Counters::*member;
};

// The strings are keys of saved records, so changing one breaks the match with levels already
// saved.
constexpr CounterField kCounterFields[] = {
    {"score", &Counters::score},
    {"superItemScore", &Counters::superItemScore},
    {"move", &Counters::move},
    {"blockoff", &Counters::blockoff},
    {"eraseBlock", &Counters::eraseBlock},
    {"lostBlock", &Counters::lostBlock},
    {"allBlock", &Counters::allBlock},
    {"lostPet", &Counters::lostPet},
    {"savePet", &Counters::savePet},
    {"allPet", &Counters::allPet},
    {"buyMoveStep", &Counters::buyMoveStep},
    {"userSelectSuperItem", &Counters::userSelectSuperItem},
};

constexpr const char* kHeldKey = "heldTreasures";

// Stored as a list indexed by colour code. A damaged one only costs the colours, so it does not fail the
// rest.
std::optional<ColourPermutation> readPermutation(const Json& record) {
    const Json* stored = fields::find(record, "randomArr");
    // Colour codes themselves are the indices, so the list must reach the last one: with a last
    // code of 5 it needs at least six entries.
    if (!stored || !stored->is_array() || stored->size() <= std::size_t{kColours.back()}) return std::nullopt;
    ColourPermutation shown{};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Entries are compared as JSON values, so a string or null matches no colour instead of
        // throwing.
        const auto colour =
            std::ranges::find_if(kColours, [&](int c) { return (*stored)[kColours[i]] == c; });
        if (colour != kColours.end()) shown[i] = *colour;
    }
    // Each colour must turn up exactly once; a list that shows two codes alike is dropped.
    return std::ranges::is_permutation(shown, kColours) ? std::optional(shown) : std::nullopt;
}

std::vector<Cell> readCells(const Json& held, const char* key, const CodeGrid& board) {
    std::vector<Cell> cells;
    if (const Json* pairs = fields::list(held, key)) {
        for (const Json& pair : *pairs) {
            if (!pair.is_array() || pair.size() != 2) throw Invalid("a held treasure has no cell");
            // Lines are checked against the board just read: 12 lines accept 0 to 11.
            cells.push_back(
                {fields::whole(pair[0], "a held treasure's line", 0, static_cast<int>(board.size()) - 1),
                 fields::whole(pair[1], "a held treasure's column", 0, DefaultScreenRow - 1)});
        }
    }
    return cells;
}

Json writeCells(const std::vector<Cell>& cells) {
    Json pairs = Json::array();
    for (const Cell& cell : cells) pairs.push_back(Json::array({cell.line, cell.row}));
    return pairs;
}

Snapshot readSnapshot(const Json& record) {
    if (!record.is_object()) throw Invalid("the snapshot is not an object");
    Snapshot snapshot{.selectLv = fields::count(record, "selectLv"),
                      .data = fields::board(record),
                      .randomArr = readPermutation(record)};
    for (const auto& [key, member] : kCounterFields) snapshot.counters.*member = fields::count(record, key);
    // Seed and held treasures are optional; without them the seed stays 0 and both lists stay
    // empty.
    if (const Json* seed = fields::find(record, "seed")) snapshot.seed = fields::whole(*seed, "\"seed\"");
    if (const Json* held = fields::find(record, kHeldKey)) {
        snapshot.swallowed = readCells(*held, "swallowed", snapshot.data);
        snapshot.released = readCells(*held, "released", snapshot.data);
    }
    return snapshot;
}

}  // namespace

std::optional<Snapshot> Snapshot::read(const Json& record, std::string& problem) {
    return fields::checked([&] { return readSnapshot(record); }, problem);
}

Json Snapshot::toJson() const {
    Json record;
    for (const auto& [key, member] : kCounterFields) record[key] = counters.*member;
    record["selectLv"] = selectLv;
    record["seed"] = seed;
    record["data"] = data;
    if (randomArr) {
        // Indexing past the end grows the JSON array and fills skipped codes with null, which
        // readPermutation never looks at.
        for (std::size_t i = 0; i < kColours.size(); ++i) record["randomArr"][kColours[i]] = (*randomArr)[i];
    }
    // Leaving the key out when both lists are empty still reads back as an equal snapshot.
    if (!swallowed.empty() || !released.empty()) {
        record[kHeldKey] = {{"swallowed", writeCells(swallowed)}, {"released", writeCells(released)}};
    }
    return record;
}

}  // namespace treasure
