#include "runtime/display/PictureSize.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace rt {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

std::uint32_t littleEndian16(std::string_view bytes, std::size_t at) {
    return littleEndian(bytes, at, 2);
}

std::optional<PictureSize> sizeOf(std::uint32_t width, std::uint32_t height) {
    const auto side = [](std::uint32_t value) {
        return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
    };
    return PictureSize{side(width), side(height)};
}

/// The header chunk comes first: its width and height follow the signature, the length and the name.
std::optional<PictureSize> pngSize(std::string_view bytes) {
    constexpr std::size_t kWidthAt = 16;
    if (bytes.size() < kWidthAt + 8 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return sizeOf(bigEndian(bytes, kWidthAt, 4), bigEndian(bytes, kWidthAt + 4, 4));
}

bool isFrameStart(std::uint32_t marker) {
    // The start-of-frame markers, less those that stand for a table and an arithmetic-coding option.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool standsAlone(std::uint32_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

/// Walks the segments up to the first frame's header, which holds the size; the scan may not come first.
std::optional<PictureSize> jpegSize(std::string_view bytes) {
    constexpr std::uint32_t kScanStart = 0xDA;
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (byteAt(bytes, at) != 0xFF) return std::nullopt;
        const std::uint32_t marker = byteAt(bytes, at + 1);
        at += 2;
        if (marker == 0xFF) {
            --at;  // a fill byte
            continue;
        }
        if (standsAlone(marker)) continue;
        if (marker == kScanStart || at + 2 > bytes.size()) return std::nullopt;
        const std::uint32_t length = bigEndian(bytes, at, 2);
        if (isFrameStart(marker)) {
            if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
            return sizeOf(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 3, 2));
        }
        if (length < 2) return std::nullopt;
        at += length;
    }
    return std::nullopt;
}

/// The logical screen, then the blocks up to the first frame's descriptor; a decoder makes each frame as
/// large as its descriptor says.
std::optional<PictureSize> gifSize(std::string_view bytes) {
    constexpr std::size_t kScreenAt = 6;
    constexpr std::size_t kBlocksAt = 13;
    if (bytes.size() < kBlocksAt) return std::nullopt;
    std::uint32_t width = littleEndian16(bytes, kScreenAt);
    std::uint32_t height = littleEndian16(bytes, kScreenAt + 2);
    const std::uint32_t flags = byteAt(bytes, kScreenAt + 4);
    std::size_t at = kBlocksAt + ((flags & 0x80) ? 3u << ((flags & 7) + 1) : 0);
    while (at < bytes.size()) {
        const char introducer = bytes[at];
        if (introducer == ',') {
            if (at + 9 > bytes.size()) return std::nullopt;
            width = std::max(width, littleEndian16(bytes, at + 5));
            height = std::max(height, littleEndian16(bytes, at + 7));
            return sizeOf(width, height);
        }
        if (introducer != '!' || at + 2 > bytes.size()) return std::nullopt;
        at += 2;  // the introducer and the label, then sub-blocks up to an empty one
        while (at < bytes.size() && byteAt(bytes, at) != 0) at += byteAt(bytes, at) + 1;
        ++at;
    }
    return std::nullopt;
}

/// The file header, then the information header, whose size tells its form: the oldest has 16-bit sides, the
/// others signed 32-bit ones, with a negative height for rows that run top down. A negative width is damage,
/// which the decoder refuses too: it claims no size, and so the picture is not decoded.
std::optional<PictureSize> bmpSize(std::string_view bytes) {
    constexpr std::size_t kInfoAt = 14;
    constexpr std::size_t kSidesAt = 18;
    if (bytes.size() < kSidesAt + 4) return std::nullopt;
    if (littleEndian(bytes, kInfoAt, 4) == 12)
        return sizeOf(littleEndian(bytes, kSidesAt, 2), littleEndian(bytes, kSidesAt + 2, 2));
    if (bytes.size() < kSidesAt + 8) return std::nullopt;
    // Widened before the sign is dropped: a height of -2^31 rows has no 32-bit signed length.
    const auto side = [&](std::size_t at) {
        return std::int64_t{static_cast<std::int32_t>(littleEndian(bytes, at, 4))};
    };
    const std::int64_t width = side(kSidesAt);
    const std::int64_t height = side(kSidesAt + 4);
    if (width < 0) return std::nullopt;
    return sizeOf(static_cast<std::uint32_t>(width),
                  static_cast<std::uint32_t>(height < 0 ? -height : height));
}

}  // namespace

std::optional<PictureSize> claimedSize(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return pngSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return gifSize(bytes);
    if (bytes.starts_with("BM")) return bmpSize(bytes);
    return std::nullopt;
}

bool isTooLarge(PictureSize size) {
    return size.width > kLongestSide || size.height > kLongestSide ||
           std::int64_t{size.width} * size.height > kMostPixels;
}

std::optional<std::string> tooLargeClaim(std::string_view bytes) {
    const auto claimed = claimedSize(bytes);
    if (!claimed || !isTooLarge(*claimed)) return std::nullopt;
    return fmt::format("claims {} × {} pixels, more than a picture may have ({} a side, {} in all)",
                       claimed->width, claimed->height, kLongestSide, kMostPixels);
}

}  // namespace rt
