#pragma once

#include "data/player/Friend.h"
#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace meta {

// PLACEHOLDER
/// The overlay for passing a friend.
class PassFriendPanel : public toolkit::AUI {
public:
    static PassFriendPanel& getInstance() { return rt::scoped<PassFriendPanel>(); }

    void setData(int /*level*/, const data::Friend& /*passFriend*/) {}
};

}  // namespace meta
