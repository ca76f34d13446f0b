#pragma once

#include "runtime/display/Node.h"

namespace toolkit {

/// Keeps one node of each type gently moving while it waits to be pressed. Counts frames, not seconds, and
/// only ever adds to a node's scale and height: a node that is let go stays as it is.
class BtnTween {
public:
    enum Type : int {
        TWEEN_FAST = 1,    ///< squash and bob
        TWEEN_SLOW = 2,    ///< breathing
        TWEEN_UPDOWN = 3,  ///< drift
    };

    /// Replaces the type's node, which is held weakly. An unknown type is ignored.
    static void addObj(rt::Weak<rt::Node> node, int type = TWEEN_FAST);
    /// Lets go of the node in one type; false when it was in none.
    static bool remvoeObj(const rt::Weak<rt::Node>& node);
    static void onWorldTimeRunHandler(double seconds);
};

}  // namespace toolkit
