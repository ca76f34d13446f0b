#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/button/SpeBtn.h"
#include "toolkit/panel/AUI.h"

namespace meta {

// PLACEHOLDER
/// The start panel of the selected level.
class StartPanel : public toolkit::AUI {
public:
    static StartPanel& getInstance() { return rt::scoped<StartPanel>(); }

    void setData() {}
    /// Spends a life, flies the heart to the button, starts the selected level and runs `action`; guard that
    /// with its owner. A level that cannot be read costs nothing, and the map shows instead.
    void startgameWithoutSelect(const rt::Ptr<toolkit::SpeBtn>& /*button*/, rt::Callback /*action*/) {}
};

}  // namespace meta
