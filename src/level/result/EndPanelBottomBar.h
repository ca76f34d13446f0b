#pragma once

#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace level {

/// A strip that says in up to two lines why a level was lost.
class EndPanelBottomBar : public rt::Sprite {
public:
    void setData(const std::vector<std::string>& failedGoals);
    void setDataByQuitGame(const std::string& text) { setData({text}); }
    void GC() { removeChildren(true); }
};

}  // namespace level
