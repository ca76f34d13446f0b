#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace level {

// PLACEHOLDER
/// The goal panel, whose closing hook starts the level.
class GameConditionPanel : public toolkit::AUI {
public:
    static GameConditionPanel& getInstance() { return rt::scoped<GameConditionPanel>(); }
};

}  // namespace level
