#pragma once

#include <vector>

#include "runtime/display/Painter.h"
#include "runtime/display/Sprite.h"

namespace rt {

/// A layer whose children may be drawn in any order, such as pieces in their cells. It draws the first
/// picture of every child, then the second, and so on, grouped by texture: a few draw calls instead of some
/// per child.
class BatchedLayer : public Sprite {
public:
    void paint(Painter& painter, const PaintState& state) const override;

private:
    /// Consecutive stamps of one child that share a draw call.
    struct Run {
        int depth;     ///< how many runs of the same child lie under it
        int material;  ///< texture and blend mode, numbered as they are met
        std::size_t first;
        std::size_t end;
    };

    // Kept between frames only for their capacity.
    mutable std::vector<Stamp> stamps_;
    mutable std::vector<Run> runs_;
};

}  // namespace rt
