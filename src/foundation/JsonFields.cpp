#include "foundation/JsonFields.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace foundation {

const rt::Json* field(const rt::Json& record, std::string_view key) {
    const auto found = record.find(std::string(key));
    return found == record.end() ? nullptr : &*found;
}

std::optional<int> asInt(const rt::Json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(number)) : std::nullopt;
}

int intField(const rt::Json& record, std::string_view key, int fallback) {
    const rt::Json* value = field(record, key);
    return value ? asInt(*value).value_or(fallback) : fallback;
}

double realField(const rt::Json& record, std::string_view key, double fallback) {
    const rt::Json* value = field(record, key);
    return value && value->is_number() ? value->get<double>() : fallback;
}

std::string textField(const rt::Json& record, std::string_view key, std::string_view fallback) {
    const rt::Json* value = field(record, key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

rt::Json objectField(const rt::Json& record, std::string_view key) {
    const rt::Json* value = field(record, key);
    return value && value->is_object() ? *value : rt::Json::object();
}

}  // namespace foundation
