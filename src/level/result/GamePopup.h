#pragma once

#include "runtime/display/Sprite.h"

namespace app {
class Veil;
}

namespace level {

/// The layer of the win and loss animations, over the panels and the top bar.
class GamePopup : public rt::Sprite {
public:
    static GamePopup& getInstance();

    /// True while the mask is up.
    static bool b_has() { return getInstance().mask_ != nullptr; }

    /// Plays the animation of a result, which is then applied.
    void addGameResultPanel(int code);
    void removePanel(const rt::Node& panel);
    /// While the mask is up, neither the scene nor the panels take touches.
    void addMask();
    void removeMask();

private:
    rt::Ptr<app::Veil> mask_;
};

}  // namespace level
