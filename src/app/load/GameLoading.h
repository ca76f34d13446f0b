#pragma once

#include "runtime/display/Sprite.h"

namespace app {

/// The loading overlay. Nothing under it can be touched.
class GameLoading : public rt::Sprite {
public:
    GameLoading();
    static GameLoading& getInstance();

    // The lettering is a still picture.
    void play() {}
    void stop() {}
};

}  // namespace app
