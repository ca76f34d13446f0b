#pragma once

#include <vector>

#include "levelsmith/Design.h"

namespace levelsmith {

/// One of the pictures "front/01" to "front/09" on a cell.
struct Decoration {
    int picture;
    int line;
    int column;
};

/// The visible wall that a masonry cell shows. The choice changes the picture and no rule.
int masonryCode(const Design& design, int line, int column);
/// The decorations of a decorated design. They stand on walls only, so that they hide no piece.
std::vector<Decoration> decorations(const Design& design);

}  // namespace levelsmith
