#pragma once

#include <array>

#include "runtime/display/Sprite.h"
#include "runtime/display/Texture.h"

namespace ftue {

/// Cuts a texture into parts, and lays them over an area so that the texture's centre falls on a hole.
class NineGridSprite {
public:
    using Art = rt::Ptr<rt::Texture>;
    using Result = rt::Ptr<rt::Sprite>;

    // `center` lies in the art, `hole` in an area of `size`. The results are flattened.
    /// The eight outer parts, stretched: the hole stays empty.
    static Result stretchGrid8Image(const Art& art, const rt::Rect& center, const rt::Rect& hole,
                                    rt::Point size);
    /// As above, with the centre stretched over the hole.
    static Result stretchGrid9Image(const Art& art, const rt::Rect& center, const rt::Rect& hole,
                                    rt::Point size);
    /// As above, with the centre tiled, so that its rounded corners keep their size.
    static Result stretchGrid9Image2(const Art& art, const rt::Rect& center, const rt::Rect& hole,
                                     rt::Point size);

    /// The nine parts in reading order.
    static std::array<Art, 9> cutGrid9Texture(const Art& art, const rt::Rect& center);
    /// The quarters in reading order; null for those not asked for.
    static std::array<Art, 4> cutGrid4Texture(const Art& art, bool lt, bool rt, bool lb, bool rb);
    static Art cutGrid2TextureTB(const Art& art, bool top);
    static Art cutGrid2TextureLR(const Art& art, bool left);
};

}  // namespace ftue
