#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::string face;  ///< a face that the machine lacks gives way to one that has Chinese
    int size = 12;     ///< in pixels
    std::uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
};

/// A text in a system font, broken into lines.
class SystemText {
public:
    /// Breaks at "\n" and, with a `wrapWidth` above 0, between words and between Chinese characters.
    SystemText(std::string_view text, TextFormat format, int wrapWidth = 0);

    /// The width of the longest line.
    int textWidth() const { return textWidth_; }
    int textHeight() const;
    const std::vector<std::string>& lines() const { return lines_; }
    /// Draws the lines, aligned within the wrap width (or the longest line), with their top-left at `at`.
    void drawInto(Bitmap& target, Point at) const;

private:
    void wrap(std::u32string_view paragraph);

    TextFormat format_;
    int wrapWidth_;
    int textWidth_ = 0;
    std::vector<std::string> lines_;
};

/// An image of a text as a field shows it: `fieldWidth` wide (with 0, the text's width + 5) and the text's
/// height + 5 high. The image is named after the text, so that it can be found.
Ptr<Image> makeTextImage(std::string_view text, const TextFormat& format, int fieldWidth = 0);

}  // namespace rt
