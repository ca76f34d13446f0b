#pragma once

#include "app/MainValue.h"
#include "runtime/display/Quad.h"

namespace app {

/// The translucent sheet over the whole visible area that keeps touches from what lies below it.
class Veil : public rt::Quad {
public:
    Veil() : Quad(0, 0, kColour) {
        setAlpha(kAlpha);
        fit();
    }

    /// Takes the present size of the visible area.
    void fit() { setSize(mainValue().visibleWidth(), mainValue().visibleHeight()); }

private:
    static constexpr std::uint32_t kColour = 0x0FB3E8;
    static constexpr double kAlpha = 0.6;
};

}  // namespace app
