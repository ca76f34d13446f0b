/*
 * Reads single values, lists and the board out of parsed JSON, and throws Invalid at the first
 * that does not fit. The readers build on find, which treats null like a missing key, and on
 * whole, which does the range check for counts and cells alike.
 */
#include "treasure/rules/JsonFields.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace treasure::fields {

// A value that is not an object has no keys to nlohmann, so it reads as one without the key.
const Json* find(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

int whole(const Json& value, const std::string& what, int least, int most) {
    // 3.0 passes as 3, while 3.5 does not.
    if (!value.is_number() || std::trunc(value.get<double>()) != value.get<double>()) {
        throw Invalid(what + " is not a whole number");
    }
    const double number = value.get<double>();
    // The check comes before the cast, since casting a double outside the range of int is
    // undefined.
    if (number < least || number > most)
        throw Invalid(fmt::format("{} is outside {} to {}", what, least, most));
    return static_cast<int>(number);
}

int count(const Json& object, const char* key, int most) {
    const Json* value = find(object, key);
    return value ? whole(*value, fmt::format("\"{}\"", key), 0, most) : 0;
}

const Json* list(const Json& object, const char* key) {
    const Json* value = find(object, key);
    if (value && !value->is_array()) throw Invalid(fmt::format("\"{}\" is not a list", key));
    return value;
}

CodeGrid board(const Json& object) {
    const Json* lines = list(object, "data");
    if (!lines || lines->empty()) throw Invalid("\"data\" is missing or empty");
    if (lines->size() > MostMapLines)
        throw Invalid(fmt::format("\"data\" holds {} lines, more than the {} a board can hold", lines->size(),
                                  MostMapLines));
    CodeGrid grid;
    for (const Json& line : *lines) {
        const std::string where = fmt::format("line {} of \"data\"", grid.size());
        if (!line.is_array() || line.size() != DefaultScreenRow)
            throw Invalid(where + " does not hold 9 cells");
        const std::string cell = "a cell in " + where;
        auto& codes = grid.emplace_back();
        for (int row = 0; row < DefaultScreenRow; ++row) codes[row] = whole(line[row], cell);
    }
    return grid;
}

}  // namespace treasure::fields
