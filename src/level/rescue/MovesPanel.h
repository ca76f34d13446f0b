#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace level {

// PLACEHOLDER
/// The offer of extra moves.
class MovesPanel : public toolkit::AUI {
public:
    static MovesPanel& getInstance() { return rt::scoped<MovesPanel>(); }

    void setData(std::function<void(bool bought)> /*callback*/) {}
};

}  // namespace level
