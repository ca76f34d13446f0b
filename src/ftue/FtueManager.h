#pragma once

#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace ftue {

// PLACEHOLDER
/// The tutorial layer.
class FtueManager : public rt::Sprite {
public:
    static FtueManager& getInstance() { return rt::scoped<FtueManager>(); }

    void init() {}
    /// Ends the step that is showing, if any.
    void removeFtue() {}
    void setFtueArray(const std::vector<int>& /*finishedSteps*/) {}
    bool hasFTUE() const { return false; }
    /// The bounds of the showing step's clickable shape, in this layer's coordinates.
    rt::Rect clickableRect() const { return {}; }
    bool haveFtueByLv(int /*level*/) const { return false; }
};

}  // namespace ftue
