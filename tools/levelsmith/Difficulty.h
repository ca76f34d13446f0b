#pragma once

#include "levelsmith/Design.h"

namespace levelsmith {

/// The share of its runs that the bot should win: falling region by region, and varied by the level's pace.
double targetWinRate(const Design& design);
/// The share of the bot's wins that should earn three stars.
double targetThreeStarShare(const Design& design);

}  // namespace levelsmith
