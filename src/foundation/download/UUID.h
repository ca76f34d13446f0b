#pragma once

#include <string>

namespace foundation {

struct UUID {
    /// A key that is unique within the run: 8, 4, 4, 4 and 12 upper-case hexadecimal digits, joined by "-".
    static std::string create();
};

}  // namespace foundation
