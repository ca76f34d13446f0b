#pragma once

#include "runtime/core/Json.h"
#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The window in which a redeem code is typed.
class TokenPanel : public toolkit::AUI {
public:
    static TokenPanel& getInstance() { return rt::scoped<TokenPanel>(); }

    void onFail() { state_ = 3; }
    /// `reward` is an object whose members are unchecked.
    void onSucceed(const rt::Json& /*reward*/) { state_ = 2; }
    void reset() { state_ = 0; }
    int state() const { return state_; }

private:
    int state_ = 0;
};

}  // namespace shop
