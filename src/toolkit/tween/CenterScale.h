#pragma once

#include "runtime/display/Geometry.h"

namespace rt {
class Node;
class Tween;
}  // namespace rt

namespace toolkit {

/// How a node stands at rest, from which it can be scaled about its centre though its origin is a corner.
struct CenterScale {
    rt::Point position;
    rt::Point size;
    rt::Point scale{1, 1};

    /// Jumps to `from` times the resting size and tweens to `to` times.
    rt::Tween& run(rt::Node& node, double seconds, double from, double to) const;
    /// Ends the node's tweens and tweens it from where it is to `to` times the resting size.
    rt::Tween& runTo(rt::Node& node, double seconds, double to) const;

private:
    rt::Point positionAt(double factor) const { return position + size * ((1 - factor) / 2); }
};

}  // namespace toolkit
