/*
 * Turns a style and a text into a node: getFreeText tries the glyph tables that the constructor
 * registered, then the system font, and getFontsBmp adds a report when a glyph style had to fall
 * back.
 */
#include "toolkit/font/FacFont.h"

#include "runtime/core/Log.h"
#include "toolkit/font/FontChangeLine.h"
#include "toolkit/font/GlyphTables.h"
#include "toolkit/font/TextStyles.h"

namespace toolkit {

FacFont::FacFont() {
    GlyphTables tables = readGlyphTables();
    for (const TextStyle& style : kTextStyles) {
        // Without a table the glyph route finds no font, so these styles go to the system font.
        if (style.lettering == Lettering::System) continue;
        FontLibrary::create(style.name).setRectsData(tables[std::string(style.name)], 0, 0);
    }
}

rt::Ptr<rt::Node> FacFont::getFontsBmp(std::string_view style, std::string_view text, int width,
                                       std::string_view align, int lineGap, int spacing) {
    auto node = getFreeText(style, text, width, align, lineGap, spacing);
    const TextStyle* known = findTextStyle(style);
    // The glyph route yields a Sprite and the system font an Image, so the type tells which was
    // taken; a null node counts as neither.
    const bool inSystemFont = dynamic_cast<rt::Image*>(node.get()) != nullptr;
    if (inSystemFont && known && known->lettering == Lettering::Glyphs) {
        rt::reportMissing("glyph", fmt::format("for \"{}\" in {}", text, style));
    }
    return node;
}

rt::Ptr<rt::Node> FacFont::getFreeText(std::string_view style, std::string_view text, int width,
                                       std::string_view align, int lineGap, int spacing) {
    if (text.empty()) return nullptr;
    if (!style.empty() && !findTextStyle(style)) rt::reportMissing("text style", style);
    if (auto glyphs = FontChangeLine::getFontBitmap(style, text, width, align, lineGap, spacing))
        return glyphs;
    return systemText_.getCustomText(style, text, width, align);
}

}  // namespace toolkit
