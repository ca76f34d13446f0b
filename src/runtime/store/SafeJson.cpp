#include "runtime/store/SafeJson.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"

namespace rt {
namespace {

struct Absent {
    Json value;
};

/// Two members of one object under the same key leave it open which one is meant. A key that is there
/// twice, or nothing.
std::optional<std::string_view> repeatedKey(const std::vector<std::string>& keys) {
    std::vector<std::string_view> sorted(keys.begin(), keys.end());
    std::ranges::sort(sorted);
    const auto repeated = std::ranges::adjacent_find(sorted);
    return repeated != sorted.end() ? std::optional(*repeated) : std::nullopt;
}

/// Builds the tree in time and memory linear in the text. A member is added to its object only once the
/// object is complete, since searching it for the key, or growing it member by member, is not.
class TreeBuilder {
public:
    using Number = Json::number_float_t;

    bool null() { return put(nullptr); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(Json::number_integer_t value) { return put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(value); }
    bool number_float(Number value, const std::string&) { return put(value); }
    bool string(std::string& value) { return put(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t) { return open(true); }
    bool key(std::string& key) {
        open_.back().keys.push_back(std::move(key));
        return true;
    }
    bool end_object();
    bool start_array(std::size_t) { return open(false); }
    bool end_array();

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return refuse("is not JSON");
    }

    std::optional<Json> take() { return std::move(done_); }
    /// Why the text was refused, once it has been; the parser's own message could quote a value.
    const std::string& whyNot() const { return whyNot_; }

private:
    static constexpr std::size_t kMaxDepth = 64;  ///< deeper than is safe to copy

    struct Open {
        bool isObject = false;
        std::vector<std::string> keys;
        std::vector<Json> values;
    };

    bool refuse(std::string why) {
        if (whyNot_.empty()) whyNot_ = std::move(why);
        return false;
    }

    bool open(bool isObject) {
        if (open_.size() >= kMaxDepth) return refuse(fmt::format("nests deeper than {}", kMaxDepth));
        open_.push_back({.isObject = isObject});
        return true;
    }

    bool put(Json value) {
        if (open_.empty())
            done_ = std::move(value);
        else
            open_.back().values.push_back(std::move(value));
        return true;
    }

    std::vector<Open> open_;
    std::optional<Json> done_;
    std::string whyNot_;
};

bool TreeBuilder::end_object() {
    Open finished = std::move(open_.back());
    open_.pop_back();
    if (const auto repeated = repeatedKey(finished.keys))
        return refuse(fmt::format("has the key \"{}\" twice", clipped(*repeated, 80)));
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(finished.keys.size());
    for (std::size_t i = 0; i < finished.keys.size(); ++i)
        members.emplace_back(std::move(finished.keys[i]), std::move(finished.values[i]));
    return put(std::move(object));
}

bool TreeBuilder::end_array() {
    Json array = Json::array();
    array.get_ref<Json::array_t&>() = std::move(open_.back().values);
    open_.pop_back();
    return put(std::move(array));
}

}  // namespace

std::optional<Json> parseJsonObject(std::string_view text, std::string* whyNot) {
    TreeBuilder builder;
    const bool parsed = Json::sax_parse(text, &builder);
    std::optional<Json> value = builder.take();
    if (parsed && value && value->is_object()) return value;
    if (whyNot) *whyNot = parsed ? "is not a JSON object" : builder.whyNot();
    return std::nullopt;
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
