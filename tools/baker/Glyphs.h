#pragma once

#include <map>

#include "baker/Sheet.h"
#include "baker/Support.h"

namespace baker {

/// The glyph sheets by number, and the JSON table of every glyph's rectangle within its style's frame.
struct GlyphSheets {
    std::map<int, Sheet> sheets;
    std::string table;
};

/// Lays out the styles that a glyphs.json describes.
GlyphSheets layOutGlyphs(const Path& file);

}  // namespace baker
