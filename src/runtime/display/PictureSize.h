#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// The size that a PNG, JPEG, GIF or BMP picture claims in its header, read before any pixel is decoded.
/// Nothing for other bytes, or for a header that is cut or names no size, as a BMP of negative width does.
/// For a GIF, the larger of its screen and its first frame on each side.
std::optional<PictureSize> claimedSize(std::string_view bytes);

/// The most pixels that a picture may have to be decoded: 64 MB once decoded, and ten times the largest
/// picture that the game ships, so that a downloaded one has room to grow.
inline constexpr std::int64_t kMostPixels = std::int64_t{1} << 24;
/// The longest side that a picture may have to be decoded.
inline constexpr int kLongestSide = 8192;

/// True when a picture of that size is not decoded: more than `kMostPixels`, or a side past `kLongestSide`.
bool isTooLarge(PictureSize size);
/// When the header claims a size that is not decoded, what to say of it in the log ("claims 8192 × 8192
/// pixels, ..."); nothing for any other bytes.
std::optional<std::string> tooLargeClaim(std::string_view bytes);

}  // namespace rt
