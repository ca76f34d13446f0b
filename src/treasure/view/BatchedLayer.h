#pragma once

#include <vector>

#include "runtime/display/Painter.h"
#include "runtime/display/Sprite.h"

namespace treasure {

/// A layer whose children may be drawn in any order, such as pieces in their cells. It draws the first
/// picture of every child, then the second, and so on, grouped by texture: a few draw calls instead of some
/// per child.
class BatchedLayer : public rt::Sprite {
public:
    void paint(rt::Painter& painter, const rt::PaintState& state) const override;

private:
    /// Consecutive stamps of one child that share a draw call.
    struct Run {
        int depth;     ///< how many runs of the same child lie under it
        int material;  ///< texture and blend mode, numbered as they are met
        std::size_t first;
        std::size_t end;
    };

    // Kept between frames only for their capacity.
    mutable std::vector<rt::Stamp> stamps_;
    mutable std::vector<Run> runs_;
};

}  // namespace treasure
