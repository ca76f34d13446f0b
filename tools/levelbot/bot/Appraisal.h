#pragma once

#include "levelbot/bot/Sketch.h"

namespace levelbot {

/// How promising a position looks, in points: its groups, its lone blocks and the way its crowns still have.
int appraise(const Sketch& sketch);
/// What a move's gain is worth on the same scale.
int appraise(const Sketch::Gain& gain);

}  // namespace levelbot
