#pragma once

#include "toolkit/font/FontLibrary.h"

namespace toolkit {

using GlyphTables = std::map<std::string, GlyphRects, std::less<>>;

/// The rectangles of every bitmap style, as they were baked with the glyph sheets. Empty, and reported, when
/// the file is missing or damaged.
GlyphTables readGlyphTables();

}  // namespace toolkit
