#include "foundation/RegExpManager.h"

#include <algorithm>
#include <cctype>

namespace foundation {

std::string Placeholder::replace(std::string_view text, std::string_view value) const {
    const auto sameLetter = [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    };
    std::string result;
    for (auto from = text.begin();;) {
        const auto match = std::search(from, text.end(), pattern.begin(), pattern.end(), sameLetter);
        result.append(from, match);
        if (match == text.end()) return result;
        result += value;
        from = match + pattern.size();
    }
}

}  // namespace foundation
