#pragma once

#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace ftue {

// PLACEHOLDER
/// The layer of the tutorial's holes.
class LumoFtueManager : public rt::Sprite {
public:
    static LumoFtueManager& getInstance() { return rt::scoped<LumoFtueManager>(); }
};

}  // namespace ftue
