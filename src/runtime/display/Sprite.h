#pragma once

#include "runtime/display/Container.h"

namespace rt {

struct Stamp;

/// The plain container.
class Sprite : public Container {
public:
    /// Freezes how the children look at the next draw, until `flatten` is called again or `unflatten`.
    void flatten();
    void unflatten();
    bool isFlattened() const { return flattened_; }

    void dispose() override;
    void paint(Painter& painter, const PaintState& state) const override;

private:
    bool flattened_ = false;
    mutable Ptr<std::vector<Stamp>> frozen_;
};

}  // namespace rt
