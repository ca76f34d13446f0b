#pragma once

#include <span>
#include <vector>

#include "runtime/display/Painter.h"

namespace rt {

/// SDL 2.26's software renderer finds a textured triangle's texels through 32-bit products of a texel
/// coordinate and the triangle's size on screen, and crosses its corners with each pixel in 32 bits too. A
/// picture drawn large from a large texture, or reaching far past the window, overflows them: the renderer
/// draws noise, or reads outside the texture and crashes.
///
/// Appends each quad of `quads` (four vertices each, as the painter makes them: corners at (0, 0), (1, 0),
/// (0, 1) and (1, 1) of a parallelogram, one colour) to `out` as the pieces of it that lie in `target`,
/// each small enough for those sums on a texture whose longer side is `textureSide` texels. Returns how
/// many quads it appended.
int splitForSoftware(std::span<const Vertex> quads, int textureSide, const Rect& target,
                     std::vector<Vertex>& out);

}  // namespace rt
