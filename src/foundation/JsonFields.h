#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Json.h"

namespace foundation {

// Readers of loose records that never throw: whatever is absent or of the wrong type gives the fallback.

/// The member of an object, or null.
const rt::Json* field(const rt::Json& record, std::string_view key);

/// A number that fits an int, its fraction cut off.
std::optional<int> asInt(const rt::Json& value);

int intField(const rt::Json& record, std::string_view key, int fallback = 0);
double realField(const rt::Json& record, std::string_view key, double fallback = 0);
std::string textField(const rt::Json& record, std::string_view key, std::string_view fallback = {});
/// An empty object stands in for a member that is none.
rt::Json objectField(const rt::Json& record, std::string_view key);

}  // namespace foundation
