#pragma once

#include <vector>

namespace baker {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels left between two frames of a sheet.
constexpr int kFrameGap = 2;

/// Gives the boxes, whose sizes are set, their places in as small a sheet as it finds. Returns the sheet.
Box pack(std::vector<Box>& boxes);

}  // namespace baker
