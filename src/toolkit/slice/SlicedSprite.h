#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/display/Texture.h"
#include "toolkit/slice/Bands.h"

namespace toolkit {

/// A picture laid out again from pieces of one texture. Its look is frozen when it is first drawn.
class SlicedSprite : public rt::Sprite {
public:
    explicit SlicedSprite(rt::Ptr<rt::Texture> art);

    /// Adds a piece for each pair of a column and a row, leaving out those without an area.
    void addPieces(const Bands& columns, const Bands& rows);

private:
    rt::Ptr<rt::Texture> art_;
};

/// The art's size in whole pixels; 0 for missing art.
int artWidth(const rt::Ptr<rt::Texture>& art);
int artHeight(const rt::Ptr<rt::Texture>& art);

/// A sliced sprite of all pairs of a column and a row.
rt::Ptr<SlicedSprite> sliced(const rt::Ptr<rt::Texture>& art, const Bands& columns, const Bands& rows);

}  // namespace toolkit
