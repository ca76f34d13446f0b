#pragma once

#include <string>

namespace support {

/// A GIF whose screen and frame claim 8192 × 8192 pixels over one pixel's data: 29 bytes, as a hostile server
/// may send them.
inline std::string hugeGif() {
    return {"GIF89a\x00\x20\x00\x20\x00\x00\x00,\x00\x00\x00\x00\x00\x20\x00\x20\x00\x02\x02\x44\x01\x00;",
            29};
}

}  // namespace support
