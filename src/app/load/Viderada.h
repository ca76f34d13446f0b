#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Json.h"

namespace app {

/// The hooks at which a promotion could be shown. This game shows none.
struct Viderada {
    /// Takes the device's identity.
    static void init();
    static const std::string& deviceId();

    static void promotion() {}
    static void makeOg(std::string_view /*eventName*/, const rt::Json& /*params*/) {}
    static void fiveStars() {}
    /// Notes in the save that a promotion has been shown just now.
    static void onPromotionShown();
};

}  // namespace app
