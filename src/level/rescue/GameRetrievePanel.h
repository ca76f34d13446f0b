#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace level {

// PLACEHOLDER
/// The offer to restore lost treasures or blocks.
class GameRetrievePanel : public toolkit::AUI {
public:
    static GameRetrievePanel& getInstance() { return rt::scoped<GameRetrievePanel>(); }

    void setData(int /*gameType*/, rt::Callback /*onOk*/, rt::Callback /*onCancel*/ = {}) {}
};

}  // namespace level
