#pragma once

#include <string_view>

#include "runtime/display/Sprite.h"

namespace toolkit {

class IFontLibrary;

/// Lays a text out in glyphs: an invisible backing that gives the size, then one image per character.
class FontChangeLine {
public:
    static constexpr std::string_view ALIGN_LIFT = "L";
    static constexpr std::string_view ALIGN_CENTER = "C";
    static constexpr std::string_view ALIGN_RIGHT = "R";

    /// Null for an empty text, a style without glyphs, or a character that the style lacks. With a width the
    /// text is wrapped at spaces only, and ends where a word and the space after it do not fit.
    static rt::Ptr<rt::Sprite> getFontBitmap(std::string_view style, std::string_view text, int width = 0,
                                             std::string_view align = ALIGN_LIFT, int lineGap = 0,
                                             int spacing = 0);
    /// The same from a given glyph table.
    static rt::Ptr<rt::Sprite> layOut(const IFontLibrary& font, std::string_view text, int width = 0,
                                      std::string_view align = ALIGN_LIFT, int lineGap = 0, int spacing = 0);
};

}  // namespace toolkit
