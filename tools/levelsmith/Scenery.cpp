#include "levelsmith/Scenery.h"

#include <span>

#include "levelsmith/Symbols.h"

namespace levelsmith {
namespace {

constexpr int kFirstMasonry = 203, kMasonryKinds = 25, kCornerstone = 240;

// The pictures that suit a wall with the board below it, above it, or beside it.
constexpr int kStanding[] = {3, 4, 7, 5, 9};
constexpr int kHanging[] = {1};
constexpr int kClinging[] = {2, 8, 6};

bool isOpen(const Design& design, int line, int column) {
    if (line < 0 || line >= std::ssize(design.board) || column < 0 || column > 8) return false;
    const char symbol = design.board[line][column];
    return symbol != '#' && symbol != '=' && symbol != '~' && symbol != kMasonry;
}

std::span<const int> picturesFor(const Design& design, int line, int column) {
    // Pieces fall through gaps, and would pass behind the picture.
    if (isOpen(design, line, column) || design.board[line][column] == '~') return {};
    // In a notch of one cell a picture would be taken for a piece.
    if (isOpen(design, line, column - 1) && isOpen(design, line, column + 1)) return {};
    if (isOpen(design, line + 1, column)) return kStanding;
    if (isOpen(design, line - 1, column)) return kHanging;
    if (isOpen(design, line, column - 1) || isOpen(design, line, column + 1)) return kClinging;
    return {};
}

}  // namespace

int masonryCode(const Design& design, int line, int column) {
    const bool isCorner = line + 1 == std::ssize(design.board) && (column == 0 || column == 8);
    return isCorner ? kCornerstone : kFirstMasonry + (design.number + line * 7 + column * 3) % kMasonryKinds;
}

std::vector<Decoration> decorations(const Design& design) {
    std::vector<Decoration> placed;
    if (!design.decorated) return placed;
    for (int line = 0; line < std::ssize(design.board); ++line) {
        for (int column = 0; column < 9; ++column) {
            const std::span<const int> pictures = picturesFor(design, line, column);
            const bool crowded =
                !placed.empty() && placed.back().line == line && placed.back().column == column - 1;
            if (pictures.empty() || crowded) continue;
            placed.push_back({pictures[(design.number + placed.size()) % pictures.size()], line, column});
        }
    }
    return placed;
}

}  // namespace levelsmith
