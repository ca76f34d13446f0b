/*
 * Keeps one glyph table per style in a registry held by rt::scoped. create puts an empty table
 * there, setRectsData fills it from the style's frame, and until then getChar gives null.
 */
#include "toolkit/font/FontLibrary.h"

#include "runtime/core/Scope.h"
#include "toolkit/factory/FACValue.h"

namespace toolkit {
namespace {

struct Registry {
    std::map<std::string, FontLibrary, std::less<>> byStyle;
};

}  // namespace

FontLibrary& FontLibrary::create(std::string_view style) {
    // Replacing a value in a std::map leaves its address alone, so pointers from an earlier
    // getFontLibraryBy now see the new, empty table.
    return rt::scoped<Registry>()
        .byStyle.insert_or_assign(std::string(style), FontLibrary(style))
        .first->second;
}

FontLibrary* FontLibrary::getFontLibraryBy(std::string_view style) {
    auto& byStyle = rt::scoped<Registry>().byStyle;
    const auto found = byStyle.find(style);
    return found == byStyle.end() ? nullptr : &found->second;
}

void FontLibrary::setRectsData(const GlyphRects& rects, int spacing, int lineGap) {
    if (!glyphs_.empty()) return;
    spacing_ = spacing;
    lineGap_ = lineGap;
    const auto frame = FACValue::getFontTextureFrame(style_);
    // The table stays empty here, so a later call can still fill it.
    if (!frame) return;
    for (const auto& [character, rect] : rects) glyphs_[character] = frame->subTexture(rect);
}

rt::Ptr<rt::Texture> FontLibrary::getChar(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : found->second;
}

std::optional<SideTrims> FontLibrary::getCharMdfOffset(char32_t character) const {
    const auto found = trims_.find(character);
    return found == trims_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace toolkit
