#pragma once

#include <array>

#include "levelsmith/Design.h"

namespace levelsmith {

/// The five colours in the order in which one level uses them; neighbouring levels get different orders.
class Palette {
public:
    explicit Palette(const Design& design);

    int colour(int index) const { return order_[index]; }
    /// The cell code of a board symbol.
    int codeOf(char symbol) const;

private:
    int maskOfFirst(int count) const;

    std::array<int, 5> order_;
    int colours_;
};

}  // namespace levelsmith
