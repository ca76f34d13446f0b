#pragma once

#include <string_view>

#include "runtime/display/Quad.h"

namespace app {

/// A black sheet over the screen that fades away, or fades in, and then removes itself.
class ScreenChange : public rt::Quad {
public:
    static constexpr std::string_view TYPE_IN = "typeIn";
    static constexpr std::string_view TYPE_OUT = "typeOut";

    ScreenChange();

    /// Lays a sheet over `parent`. Guard `onEnd` with its owner.
    static void play(rt::Container& parent, rt::Callback onEnd, std::string_view type = TYPE_IN);
};

}  // namespace app
