#pragma once

#include <array>

namespace levelsmith {

/// The numbers of a level that the calibration chooses.
struct Goals {
    int moves = 0;
    int crowns = 0;
    int share = 0;
    std::array<int, 3> stars = {};
};

}  // namespace levelsmith
