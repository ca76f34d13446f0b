/*
 * Scales a node about its centre by moving its corner origin along with the scale: at half size, a
 * node 100 wide stands 25 further right.
 */
#include "toolkit/tween/CenterScale.h"

#include "runtime/display/Node.h"
#include "runtime/tween/Tween.h"

namespace toolkit {

rt::Tween& CenterScale::run(rt::Node& node, double seconds, double from, double to) const {
    node.setPosition(positionAt(from));
    node.setScaleX(scale.x * from);
    node.setScaleY(scale.y * from);
    return runTo(node, seconds, to);
}

rt::Tween& CenterScale::runTo(rt::Node& node, double seconds, double to) const {
    // Ending the old tweens first keeps two from driving the same properties.
    rt::killTweensOf(&node);
    return rt::tween(&node, seconds).position(positionAt(to)).scaleX(scale.x * to).scaleY(scale.y * to);
}

}  // namespace toolkit
