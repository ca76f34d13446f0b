#pragma once

#include "runtime/display/Sprite.h"

namespace app {

/// The layer of the running level.
class SceneManager : public rt::Sprite {
public:
    static SceneManager& getInstance();
};

}  // namespace app
