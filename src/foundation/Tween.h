#pragma once

#include <optional>

#include "foundation/NodeRef.h"
#include "runtime/tween/Tween.h"

namespace foundation {

/// Ready-made animations of a node whose origin is its top-left corner. A completion call ends with the node;
/// one that uses another object must be wrapped with `rt::guard`.
struct Tween {
    /// Pops a node in about its centre.
    static rt::Tween& ShowWindow(NodeRef node, double seconds = 0.4, rt::Callback done = {},
                                 double startScale = 0.5);
    /// Shrinks and fades a node about its centre.
    static rt::Tween& HideWindow(NodeRef node, double seconds = 0.4, rt::Callback done = {},
                                 double endScale = 0.5);
    /// Scales a node about its centre.
    static rt::Tween& ScaleWindow(NodeRef node, double seconds, double startScale, double endScale);
    /// The same, with only the width starting from `startScale`.
    static rt::Tween& ScaleWindowX(NodeRef node, double seconds, double startScale, double endScale);
    /// Ends the node's tweens, or only those of the named properties ("x", "alpha" ...).
    static void KillTween(NodeRef node, const std::vector<std::string>& properties = {});
    /// A hop to the right, up by `dy` and down again. Returns the vertical tween.
    static rt::Tween& RightJump(NodeRef node, double seconds = 0.5, rt::Callback done = {}, double dx = 30,
                                double dy = 50);

    static rt::Tween& FadeIn(NodeRef node, double seconds = 0.5, rt::Callback done = {});
    static rt::Tween& FadeOut(NodeRef node, double seconds = 0.5, rt::Callback done = {});

    /// Springs a node out of its centre, or into it.
    static rt::Tween& inflate(NodeRef node, int millis = 500, rt::Callback done = {});
    static rt::Tween& shrink(NodeRef node, int millis = 500, rt::Callback done = {});
    /// Slides a node in, or out and hides it. Without an offset it crosses the whole stage.
    static rt::Tween& slideFrom(NodeRef node, std::optional<rt::Point> offset = {}, int millis = 500,
                                rt::Callback done = {});
    static rt::Tween& slideTo(NodeRef node, std::optional<rt::Point> offset = {}, int millis = 500,
                              rt::Callback done = {});

    /// Flies a node's top-left corner to a point, on a curve that first swings away from it.
    static rt::Tween& flyToPoint(NodeRef node, rt::Point to, int millis = 750, rt::Callback done = {});
    static rt::Tween& flyToPointBlur(NodeRef node, rt::Point to, int millis = 750, rt::Callback done = {}) {
        return flyToPoint(node, to, millis, std::move(done));
    }
    static rt::Tween& flyToObject(NodeRef node, NodeRef target, int millis = 750, rt::Callback done = {});
    /// Trial flights by way of further fixed points, with the node turning along its path.
    static rt::Tween& flyToPointTest1(NodeRef node, rt::Point to, int millis = 750, rt::Callback done = {});
    static rt::Tween& flyToPointTest2(NodeRef node, rt::Point to, int millis = 750, rt::Callback done = {});
    static rt::Tween& flyToPointTest3(NodeRef node, rt::Point to, int millis = 750, rt::Callback done = {});
    /// Tosses a node up and lets it come down beside a point.
    static rt::Tween& dropToPoint(NodeRef node, rt::Point to, int millis = 500, rt::Callback done = {});

    /// Nothing to do: the runtime's tweens have every property built in.
    static void activatePlugins() {}
};

}  // namespace foundation
