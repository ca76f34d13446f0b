#pragma once

#include <optional>

#include "levelbot/bot/Sketch.h"

namespace levelbot {

/// A tap on a place of the window, or the gauge's item used there.
struct Choice {
    int place = 0;
    int item = 0;
};

enum class Care {
    Thoughtful,  ///< weighs the position that each tap leaves
    Hasty,       ///< takes what pays most at once
};

/// The move that looks best; nothing when there is none. `readyItem` is the item of a full
/// gauge, else 0. The level's goals play no part: the bot always plays for crowns and points, and the
/// calibration relies on that to judge many sets of goals by one game.
std::optional<Choice> plan(const Sketch& sketch, int readyItem, Care care);

}  // namespace levelbot
