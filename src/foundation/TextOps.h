#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// The placeholder filling that `Util` and `LumoUtil` both offer.
struct TextOps {
    /// Fills "{0}", "{1}" ... with the values; a placeholder without a value stays as it is.
    template <class... Values>
    static std::string Format(std::string_view pattern, const Values&... values) {
        return fillNumbered(pattern, {fmt::format("{}", values)...});
    }

    /// Fills the first "{name}" of each entry of the table.
    static std::string strReplaces(std::string text, const std::map<std::string, std::string>& table);

private:
    static std::string fillNumbered(std::string_view pattern, const std::vector<std::string>& values);
};

/// A text read as a whole number, its fraction cut off; `fallback` when it is no number or out of range.
int toInt(std::string_view text, int fallback = 0);

}  // namespace foundation
