#include "runtime/store/SafeJson.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/core/Scope.h"

namespace rt {
namespace {

struct Absent {
    Json value;
};

}  // namespace

std::optional<Json> parseJsonObject(std::string_view text) {
    constexpr int kMaxDepth = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    if (tooDeep || !value.is_object()) return std::nullopt;
    return std::make_optional<Json>(std::move(value));
}

std::string toJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& jsonMember(const Json& value, std::string_view name) {
    const auto found = value.find(std::string(name));
    return found != value.end() ? *found : scoped<Absent>().value;
}

std::optional<std::int64_t> wholeNumber(const Json& value, std::int64_t least, std::int64_t most) {
    if (!value.is_number()) return std::nullopt;
    const auto real = value.get<double>();
    const bool fits = real >= static_cast<double>(least) && real <= static_cast<double>(most);
    if (!fits || real != std::trunc(real)) return std::nullopt;
    return static_cast<std::int64_t>(real);
}

}  // namespace rt
