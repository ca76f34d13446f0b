/*
 * Converts a level file from JSON into a Level and answers questions about it. parse turns text
 * into JSON and hands it to read, which runs the readers inside fields::checked, so that an
 * Invalid thrown at any depth ends the read and becomes the problem text. A Level therefore comes
 * out whole or not at all. withBoard later makes a copy that carries a saved board.
 */
#include "treasure/rules/Level.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "treasure/rules/JsonFields.h"

namespace treasure {
namespace {

using fields::Invalid;
using fields::Json;

constexpr int kLargestWeight = 1'000'000;
constexpr int kFarthestDecoration = 10'000;

// A "starScore" list takes precedence over the keys star1 to star3, and entries after its third
// are ignored.
std::array<int, 3> readThresholds(const Json& file) {
    std::array<int, 3> thresholds{};
    const Json* listed = fields::list(file, "starScore");
    if (listed && listed->size() < thresholds.size())
        throw Invalid("\"starScore\" does not hold 3 thresholds");
    for (std::size_t star = 0; star < thresholds.size(); ++star) {
        const std::string key = fmt::format("star{}", star + 1);
        const Json* value = listed ? &(*listed)[star] : fields::find(file, key.c_str());
        if (!value) throw Invalid(fmt::format("the threshold \"{}\" is missing", key));
        thresholds[star] = fields::whole(*value, "the threshold " + key, 0);
    }
    return thresholds;
}

bool readKind(const Json& file) {
    const Json* dropdown = fields::find(file, "dropdown");
    if (dropdown && !dropdown->is_boolean()) throw Invalid("\"dropdown\" is neither true nor false");
    return dropdown && dropdown->get<bool>();
}

// Without a table the result is empty, which readLevel refuses on a refill level. ordered_json
// walks the keys in file order, and the entries keep it.
std::vector<RefillEntry> readRefillTable(const Json& file) {
    const Json* table = fields::find(file, "random");
    if (!table) return {};
    if (!table->is_object()) throw Invalid("the refill table \"random\" is not an object");
    std::vector<RefillEntry> entries;
    for (const auto& [key, entry] : table->items()) {
        if (!entry.is_object())
            throw Invalid(fmt::format("\"{}\" of the refill table is not an object", key));
        entries.push_back({key, fields::count(entry, "v", kLargestWeight),
                           fields::count(entry, "min", kLargestWeight),
                           fields::count(entry, "max", kLargestWeight)});
    }
    return entries;
}

std::vector<SuperItem> readSuperItems(const Json& file) {
    std::vector<SuperItem> items;
    if (const Json* entries = fields::list(file, "superitems")) {
        for (const Json& entry : *entries) {
            // Asked for separately because count would quietly read a missing id as 0.
            if (!fields::find(entry, "id")) throw Invalid("an entry of \"superitems\" has no id");
            items.push_back({fields::count(entry, "id"), fields::count(entry, "score")});
        }
    }
    return items;
}

Decoration readDecoration(const Json& entry) {
    const Json *name = fields::find(entry, "n"), *x = fields::find(entry, "x"), *y = fields::find(entry, "y");
    if (!name || !name->is_string() || !x || !y) throw Invalid("an entry of \"foreground\" lacks n, x or y");
    const auto place = [](const Json& value) {
        return fields::whole(value, "a decoration's place", -kFarthestDecoration, kFarthestDecoration);
    };
    return {name->get<std::string>(), place(*x), place(*y)};
}

bool canRefill(const std::vector<RefillEntry>& table) {
    return std::ranges::any_of(table,
                               [](const RefillEntry& e) { return e.v > 0 && IsBasicNormalType(e.code()); });
}

Level readLevel(const Json& file) {
    if (!file.is_object()) throw Invalid("the level is not a JSON object");
    // The initialisers run in the order written, so of several faults the one in the board is
    // reported first.
    Level level{.data = fields::board(file),
                .dropdown = readKind(file),
                .starScore = readThresholds(file),
                .move = fields::count(file, "move"),
                .blockoff = fields::count(file, "blockoff", 100),
                .securenum = fields::count(file, "securenum"),
                .superitems = readSuperItems(file),
                .level = fields::count(file, "level"),
                .actitem = fields::count(file, "actitem")};
    // A clear level keeps an empty table even if its file has one.
    if (level.dropdown) {
        level.random = readRefillTable(file);
        if (!canRefill(level.random)) throw Invalid("the refill table has no colour with a weight above 0");
    }
    if (const Json* entries = fields::list(file, "foreground")) {
        for (const Json& entry : *entries) level.foreground.push_back(readDecoration(entry));
    }
    if (const Json* randv = fields::find(file, "randv")) level.randv = fields::whole(*randv, "\"randv\"");
    return level;
}

}  // namespace

// The whole key must be a number: "12" gives 12, while "pet" and "12a" stop before the end and
// give 0. A number too large for int leaves value at 0, and a negative one is raised to 0.
int RefillEntry::code() const {
    int value = 0;
    const char* end = key.data() + key.size();
    return std::from_chars(key.data(), end, value).ptr == end ? std::max(value, 0) : 0;
}

std::optional<Level> Level::read(const Json& file, std::string& problem) {
    return fields::checked([&] { return readLevel(file); }, problem);
}

std::optional<Level> Level::parse(std::string_view text, std::string& problem) {
    // With exceptions switched off, bad text yields a discarded value instead of a throw, which
    // checked would not catch.
    const Json file = Json::parse(text, nullptr, false);
    if (!file.is_discarded()) return read(file, problem);
    problem = "the file is not valid JSON";
    return std::nullopt;
}

Level Level::withBoard(const CodeGrid& saved) const {
    Level resumed = *this;
    resumed.data = saved;
    // The sizes are cast first because an unsigned difference would wrap when the saved board is
    // taller. With 30 lines of which 21 are saved, dropped is 9 and a decoration at y 12 moves to
    // 3; one on a dropped line ends at 0 or below.
    const int dropped = static_cast<int>(data.size()) - static_cast<int>(saved.size());
    for (Decoration& decoration : resumed.foreground) decoration.y -= dropped;
    return resumed;
}

const RefillEntry* Level::refillEntry(std::string_view key) const {
    const auto found = std::ranges::find(random, key, &RefillEntry::key);
    return found == random.end() ? nullptr : &*found;
}

}  // namespace treasure
