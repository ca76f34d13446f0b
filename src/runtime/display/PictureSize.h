#pragma once

#include <optional>
#include <string_view>

namespace rt {

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// The size that a PNG, JPEG or GIF picture claims in its header, read before any pixel is decoded. Nothing
/// for other bytes, or for a header that is cut or names no size. For a GIF, the larger of its screen and
/// its first frame on each side.
std::optional<PictureSize> claimedSize(std::string_view bytes);

}  // namespace rt
