#pragma once

#include "levelsmith/Design.h"
#include "levelsmith/Goals.h"

namespace levelsmith {

struct Calibration {
    Goals goals;
    double winRate = 0;  ///< of the bot, on the calibration's own seeds
};

/// Chooses the goals with which the bot wins a design as often as its place in the game asks. It plays on
/// seeds that the game never draws, so the report's seeds are all unseen.
Calibration calibrate(const Design& design, int runs);

}  // namespace levelsmith
