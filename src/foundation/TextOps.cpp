#include "foundation/TextOps.h"

#include <charconv>
#include <limits>

namespace foundation {

std::string TextOps::fillNumbered(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        if (*at == '{') {
            std::size_t position = 0;
            const auto [after, error] = std::from_chars(at + 1, end, position);
            if (error == std::errc{} && after != end && *after == '}' && position < values.size()) {
                text += values[position];
                at = after;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

std::string TextOps::strReplaces(std::string text, const std::map<std::string, std::string>& table) {
    for (const auto& [name, value] : table) {
        const std::string placeholder = "{" + name + "}";
        if (const auto at = text.find(placeholder); at != std::string::npos)
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

int toInt(std::string_view text, int fallback) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto [after, error] = std::from_chars(text.data(), end, number);
    const bool inRange =
        number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return error == std::errc{} && after == end && inRange ? static_cast<int>(number) : fallback;
}

}  // namespace foundation
