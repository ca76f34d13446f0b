#include "levelsmith/Scenery.h"

namespace levelsmith {

int masonryCode(const Design& design, int line, int column) {
    return 203 + (design.number + line * 3 + column) % 25;
}

std::vector<Decoration> decorations(const Design& design) {
    std::vector<Decoration> placed;
    if (!design.decorated) return placed;
    for (int line = 0; line < std::ssize(design.board); ++line) {
        for (int column = 0; column < 9; ++column) {
            const char symbol = design.board[line][column];
            if ((symbol == '#' || symbol == '%' || symbol == '=') && (line + column) % 2 == 0)
                placed.push_back({1 + (design.number + line + column) % 9, line, column});
        }
    }
    return placed;
}

}  // namespace levelsmith
