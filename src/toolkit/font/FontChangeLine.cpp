/*
 * Turns a text into a sprite of glyph images, on one line or wrapped to a width. layOut decodes
 * the text, refuses it if a glyph is missing, then lets breakLines cut it into views and a Pen
 * measure and write each line. The Pen dereferences glyphs unchecked, so that refusal has to come
 * first. The views point into layOut's decoded string, which must outlive them.
 */
#include "toolkit/font/FontChangeLine.h"

#include <algorithm>

#include "runtime/core/Utf8.h"
#include "runtime/display/Image.h"
#include "toolkit/font/FontLibrary.h"

namespace toolkit {
namespace {

using Text = std::u32string_view;

/// Measures and places runs of characters, all of which the font has.
struct Pen {
    const IFontLibrary& font;
    int spacing;

    double advance(char32_t character) const { return font.getChar(character)->width() + spacing; }

    /// How far the pen backs up before the character at `index`.
    int trimBefore(Text line, std::size_t index) const {
        const int left = font.getCharMdfOffset(line[index]).value_or(SideTrims{}).left;
        // A pair closes up by both trims: a right trim of 2 followed by a left trim of 1 backs the
        // pen up by 3.
        return index == 0 ? left : left + font.getCharMdfOffset(line[index - 1]).value_or(SideTrims{}).right;
    }

    /// With the spacing after the last glyph.
    double measure(Text line) const {
        // Two glyphs 20 wide, with spacing 2 and a trim of 3 between them, give 22 + 22 - 3 = 41.
        double width = 0;
        for (std::size_t index = 0; index < line.size(); ++index)
            width += advance(line[index]) - trimBefore(line, index);
        return width;
    }

    void write(rt::Sprite& into, Text line, rt::Point at) const {
        for (std::size_t index = 0; index < line.size(); ++index) {
            at.x -= trimBefore(line, index);
            into.add<rt::Image>(font.getChar(line[index]))->setPosition(at);
            at.x += advance(line[index]);
        }
    }

    /// The index of the last space that fits into the width, or npos.
    std::size_t lastBreak(Text text, int width) const {
        std::size_t found = Text::npos;
        double used = 0;
        for (std::size_t index = 0; index < text.size(); ++index) {
            used += advance(text[index]);
            // The space has to fit as well: with glyphs 10 wide and no spacing, "abcd ef " breaks
            // at index 4 for width 50 and has no break for width 45.
            if (used > width) break;
            if (text[index] == U' ') found = index;
        }
        return found;
    }
};

std::vector<Text> breakLines(const Pen& pen, Text rest, int width) {
    std::vector<Text> lines;
    while (true) {
        // With leading spaces gone, a break found below lies past index 0, so each round shortens
        // the text and the loop ends.
        rest.remove_prefix(std::min(rest.find_first_not_of(U' '), rest.size()));
        const std::size_t end = pen.lastBreak(rest, width);
        if (end == Text::npos) return lines;
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
}

void addBacking(rt::Sprite& into, double width, double height) {
    if (height > 0) into.add<rt::Quad>(width, height)->setAlpha(0);
}

double indentOf(const Pen& pen, Text line, int width, std::string_view align) {
    if (align == FontChangeLine::ALIGN_CENTER) return (width - pen.measure(line)) / 2;
    // measure counts the spacing after the last glyph, and adding it back lets that glyph reach
    // the right edge: 100 - 41 + 2 = 61, and 39 of glyphs end at 100.
    if (align == FontChangeLine::ALIGN_RIGHT) return width - pen.measure(line) + pen.spacing;
    return 0;
}

}  // namespace

rt::Ptr<rt::Sprite> FontChangeLine::getFontBitmap(std::string_view style, std::string_view text, int width,
                                                  std::string_view align, int lineGap, int spacing) {
    const FontLibrary* font = FontLibrary::getFontLibraryBy(style);
    return font ? layOut(*font, text, width, align, lineGap, spacing) : nullptr;
}

rt::Ptr<rt::Sprite> FontChangeLine::layOut(const IFontLibrary& font, std::string_view text, int width,
                                           std::string_view align, int lineGap, int spacing) {
    if (text.empty()) return nullptr;
    std::u32string characters = rt::decodeUtf8(text);
    if (width != 0) characters += U' ';  // lines end only at spaces, and so must the last
    if (!std::ranges::all_of(characters, [&](char32_t each) { return font.getChar(each) != nullptr; }))
        return nullptr;

    const Pen pen{font, spacing != 0 ? spacing : font.getCharSpanW()};
    const double glyphHeight = font.getChar(characters.back())->height();
    auto result = rt::make<rt::Sprite>();
    result->setName(std::string(text));
    if (width == 0) {
        addBacking(*result, pen.measure(characters) - pen.spacing, glyphHeight);
        pen.write(*result, characters, {});
        return result;
    }

    const int gap = lineGap != 0 ? lineGap : font.getCharSpanH();
    const std::vector<Text> lines = breakLines(pen, characters, width);
    // Two lines of height 30 with a gap of 5 make 2 * 35 - 5 = 65. With no lines the same gap
    // gives -5, and addBacking adds no quad.
    addBacking(*result, width, static_cast<double>(lines.size()) * (glyphHeight + gap) - gap);
    double y = 0;
    for (const Text line : lines) {
        pen.write(*result, line, {indentOf(pen, line, width, align), y});
        y += glyphHeight + gap;
    }
    return result;
}

}  // namespace toolkit
