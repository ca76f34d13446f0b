#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Json.h"

/// Ways into and out of JSON that never throw, whatever the data.
namespace rt {

/// Nothing unless the text is one object, nested no deeper than is safe to copy, and no object in it has
/// a key twice; then `whyNot`, when given, says which, as in "has the key \"a\" twice". Linear in the
/// length of the text.
std::optional<Json> parseJsonObject(std::string_view text, std::string* whyNot = nullptr);

/// Compact text; bytes that are not UTF-8 become U+FFFD.
std::string toJsonText(const Json& value);

/// A member of an object; null when `value` is no object or has no such member.
const Json& jsonMember(const Json& value, std::string_view name);

/// The value, if it is a whole number within the bounds.
std::optional<std::int64_t> wholeNumber(const Json& value,
                                        std::int64_t least = std::numeric_limits<int>::min(),
                                        std::int64_t most = std::numeric_limits<int>::max());

}  // namespace rt
