#include "levelsmith/Difficulty.h"

#include <algorithm>

#include "levelbot/LevelSet.h"

namespace levelsmith {
namespace {

constexpr double kRegionWinRates[] = {0.97, 0.89, 0.85, 0.81, 0.78, 0.75, 0.72, 0.69,
                                      0.66, 0.63, 0.60, 0.57, 0.53, 0.52, 0.51, 0.50};
constexpr double kEasyBonus = 0.14, kHardMalus = 0.10;
/// The floor keeps well above the one win in four that every level promises, whatever the seeds.
constexpr double kLowestRate = 0.44, kHighestRate = 0.97;

}  // namespace

double targetWinRate(const Design& design) {
    const int region =
        std::min<int>((design.number - 1) / levelbot::kLevelsPerRegion, std::ssize(kRegionWinRates) - 1);
    const double shift = design.pace == Pace::Easy ? kEasyBonus : design.pace == Pace::Hard ? -kHardMalus : 0;
    return std::clamp(kRegionWinRates[region] + shift, kLowestRate, kHighestRate);
}

double targetThreeStarShare(const Design& design) {
    // Generous, since the last gates ask for nearly every star.
    return design.number <= levelbot::kLevelsPerRegion ? 0.75 : 0.62;
}

}  // namespace levelsmith
