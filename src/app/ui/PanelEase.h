#pragma once

#include "app/ui/PanelManager.h"

namespace app {

/// A sliding panel arrives with a slight overshoot, and leaves after a slight run-up.
inline double moveUpEase(double progress) {
    return PanelManager::easeOut(progress, 0, 1, 1);
}
inline double moveUpEaseIn(double progress) {
    return PanelManager::easeIn(progress, 0, 1, 1);
}

}  // namespace app
