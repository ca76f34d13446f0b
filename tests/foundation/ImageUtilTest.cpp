/*
 * Checks the bitmap operations with pictures written as text, one letter per pixel. draw() turns
 * the text into a bitmap, an operation transforms it, and spell() turns the result back for
 * comparison. The letter sits in the low colour byte, so a moved or blended pixel shows up as a
 * different letter.
 */
#include "foundation/ImageUtil.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

/// One opaque pixel per letter, with "." transparent and "/" between the rows.
rt::Bitmap draw(std::string_view rows) {
    // A single row has no slash, so find() gives npos and min() falls back to the full length.
    // "abc/def" gives width 3 and height (7 + 1) / 4 = 2.
    const int width = static_cast<int>(std::min(rows.find('/'), rows.size()));
    rt::Bitmap bitmap(width, static_cast<int>(rows.size() + 1) / (width + 1));
    for (int i = 0; i < std::ssize(rows); ++i) {
        if (std::isalpha(rows[i])) bitmap.setPixel(i % (width + 1), i / (width + 1), 0xFF000000 | rows[i]);
    }
    return bitmap;
}

std::string spell(const rt::Bitmap& bitmap) {
    std::string rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        if (y > 0) rows += '/';
        for (int x = 0; x < bitmap.width(); ++x) {
            const std::uint32_t alpha = bitmap.pixel(x, y) >> 24;
            // "?" marks a half-transparent pixel, which no expected text contains.
            rows += alpha == 0 ? '.' : alpha < 0xFF ? '?' : static_cast<char>(bitmap.pixel(x, y));
        }
    }
    return rows;
}

TEST(ImageUtilTest, EachOperationPutsEveryPixelInItsPlace) {
    const rt::Bitmap wide = draw("abc/def");
    const rt::Bitmap frame = draw("abc/def/ghi");
    // Enlarging blends neighbours: "ae" at width 4 reads "abde". A width of 2.9 is cut to 2, and
    // pixels taken from outside the source stay transparent. When stretching, margins keep their
    // size while the middle repeats.
    const std::pair<rt::Bitmap, const char*> cases[] = {
        {ImageUtil::ZoomBitmapData(wide, 3, 2), "abc/def"},
        {ImageUtil::ZoomBitmapData(draw("ab"), 2, 3), "ab/ab/ab"},
        {ImageUtil::ZoomBitmapData(draw("ae"), 4, 1), "abde"},
        {ImageUtil::ScaleBitmapData(draw("a"), 2.9, 1), "aa"},
        {ImageUtil::ExtractBitmapData(wide, 1, 1, 3, 2), "ef./..."},
        {ImageUtil::ExtractBitmapData(wide, -1, 0, 2, 1), ".a"},
        {ImageUtil::MergeBitmapData(wide, draw(".x")), "axc/def"},
        {ImageUtil::MergeBitmapData({}, wide), "abc/def"},
        {ImageUtil::Flip(wide, 1), "def/abc"},
        {ImageUtil::Flip(wide, 2), "cba/fed"},
        {ImageUtil::Flip(wide, 3), "da/eb/fc"},
        {ImageUtil::Flip(wide, 4), "cf/be/ad"},
        {ImageUtil::Flip(wide, 5), "abc/def"},
        {ImageUtil::stretchBitmapData(frame, 5, 4, 1, 1, 1, 1), "abbbc/deeef/deeef/ghhhi"},
        {ImageUtil::stretchBitmapData(frame, 1, 0, 1, 1, 1, 1), "c/f/i"},
        {ImageUtil::StretchBitmapData(frame, {.high = 4, .top = 1, .bottom = 1, .flip = 1}),
         "ghi/def/def/abc"},
    };
    for (const auto& [bitmap, expected] : cases) EXPECT_EQ(spell(bitmap), expected);
}

}  // namespace
}  // namespace foundation
