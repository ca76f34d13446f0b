#pragma once

#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "treasure/rules/Level.h"

/// Checked reading of the values that level files and snapshots share.
namespace treasure::fields {

using Json = nlohmann::ordered_json;

/// Thrown with a sentence that says what is wrong; the readers' entry points catch it through `checked`.
struct Invalid : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What `read` returns, or nothing with `problem` saying what is wrong.
template <class Reader>
auto checked(Reader read, std::string& problem) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const Invalid& invalid) {
        problem = invalid.what();
        return std::nullopt;
    }
}

/// Bounds counts and scores well below the point where their sums could overflow.
inline constexpr int kLargestCount = 1'000'000'000;

/// The value of a key; null when the key is absent or its value is null.
const Json* find(const Json& object, const char* key);
/// A whole number within the bounds; `what` names it in the complaint.
int whole(const Json& value, const std::string& what, int least = std::numeric_limits<int>::min(),
          int most = std::numeric_limits<int>::max());
/// A key's whole number from 0 to `most`; 0 when absent.
int count(const Json& object, const char* key, int most = kLargestCount);
/// A key's list; null when absent.
const Json* list(const Json& object, const char* key);
/// The board under "data": from 1 to `MostMapLines` lines of 9 cells.
CodeGrid board(const Json& object);

}  // namespace treasure::fields
