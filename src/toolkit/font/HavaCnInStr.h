#pragma once

#include <algorithm>
#include <string_view>

namespace toolkit {

class HavaCnInStr {
public:
    /// Whether the text holds Chinese, or any other character above code 126.
    static bool isExitCn(std::string_view text) {
        return std::any_of(text.begin(), text.end(), [](unsigned char byte) { return byte > '~'; });
    }
};

}  // namespace toolkit
