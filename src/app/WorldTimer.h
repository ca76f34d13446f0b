#pragma once

#include <cstdint>

#include "runtime/core/Object.h"

namespace rt {
class Stage;
}

namespace app {

/// The frame clock: hands `Main` the real, unclamped seconds of every frame.
class WorldTimer : public rt::Object {
public:
    static WorldTimer& getInstance();

    void start(rt::Stage& stage);
    /// While disabled, frames are not passed on.
    void setEnable(bool enabled) { enabled_ = enabled; }
    /// The millisecond clock.
    std::int64_t now() const;

private:
    void onFrame();

    std::int64_t previous_ = 0;
    bool enabled_ = true;
};

}  // namespace app
