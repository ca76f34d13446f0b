#pragma once

#include "runtime/display/Node.h"

namespace toolkit {

/// Makes a button swell under a hovering pointer and pop when the finger lifts.
class ObjectMouseController : public rt::Object {
public:
    static ObjectMouseController& getInstance();

    /// The effect is about the place and size that the node has now, so place and scale it first.
    void addObjControl(const rt::Weak<rt::Node>& node);
    void removeObjControl(const rt::Weak<rt::Node>& node);
};

}  // namespace toolkit
