#pragma once

#include "baker/Picture.h"
#include "baker/Support.h"

namespace baker {

/// A picture for each character of one style of glyphs.json, named by that character.
std::vector<Picture> drawGlyphs(const Json& style);

}  // namespace baker
