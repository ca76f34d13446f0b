/*
 * Searches for a compact sheet by trial. pack() fixes an order, largest boxes first, and lets
 * packInto() place them greedily for one sheet width after another, keeping the layout that
 * costOf() rates lowest. During a trial the free space is a list of overlapping rectangles, which
 * carve() cuts back after each box.
 */
#include "baker/Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "baker/Support.h"

namespace baker {
namespace {

constexpr int kLargestSheet = 4096;
constexpr int kWidthStep = 32;
/// Slim sheets pack well but are awkward to look at.
constexpr int kLongestAspect = 3;

int right(const Box& box) {
    return box.x + box.width;
}
int bottom(const Box& box) {
    return box.y + box.height;
}

bool holds(const Box& outer, const Box& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && right(outer) >= right(inner) &&
           bottom(outer) >= bottom(inner);
}

/// Takes `used` out of the free space, which is kept as its largest rectangles; those may overlap.
void carve(std::vector<Box>& free, const Box& used) {
    std::vector<Box> pieces;
    std::erase_if(free, [&](const Box& room) {
        if (used.x >= right(room) || right(used) <= room.x || used.y >= bottom(room) ||
            bottom(used) <= room.y) {
            return false;
        }
        // The strips left, right, above and below run the full height or width of the room. Taking
        // 30 x 20 from the corner of a 100 x 100 room leaves 70 x 100 and 100 x 80; the other two
        // have no size and are dropped below.
        pieces.insert(pieces.end(), {{room.x, room.y, used.x - room.x, room.height},
                                     {right(used), room.y, right(room) - right(used), room.height},
                                     {room.x, room.y, room.width, used.y - room.y},
                                     {room.x, bottom(used), room.width, bottom(room) - bottom(used)}});
        return true;
    });
    for (const Box& piece : pieces) {
        // Even a box one pixel wide needs room for itself and the gap.
        if (piece.width <= kFrameGap || piece.height <= kFrameGap) continue;
        // Keeps the list free of rooms inside other rooms, in both directions. Equal rooms count
        // as held, so duplicates go too.
        if (std::ranges::any_of(free, [&](const Box& room) { return holds(room, piece); })) continue;
        std::erase_if(free, [&](const Box& room) { return holds(piece, room); });
        free.push_back(piece);
    }
}

/// Puts each box in turn into the topmost room that takes it.
std::optional<Box> packInto(int width, std::vector<Box>& boxes, const std::vector<size_t>& order) {
    // Boxes are placed with a gap on their right and bottom. Enlarging the space by one gap lets a
    // box touch the sheet's far edge: at width 32, a box of 32 takes 34 of 34.
    std::vector<Box> free{{0, 0, width + kFrameGap, kLargestSheet + kFrameGap}};
    Box sheet{0, 0, 1, 1};
    for (const size_t index : order) {
        Box& box = boxes[index];
        const Box* best = nullptr;
        for (const Box& room : free) {
            if (room.width < box.width + kFrameGap || room.height < box.height + kFrameGap) continue;
            if (!best || std::pair(room.y, room.x) < std::pair(best->y, best->x)) best = &room;
        }
        if (!best) return std::nullopt;
        // The place must be copied out before carve() changes the list that best points into.
        box.x = best->x;
        box.y = best->y;
        carve(free, {box.x, box.y, box.width + kFrameGap, box.height + kFrameGap});
        sheet.width = std::max(sheet.width, right(box));
        sheet.height = std::max(sheet.height, bottom(box));
    }
    return sheet;
}

// The area, except that a slim sheet is charged as if its shorter side were a third of the longer:
// 100 x 50 costs 5000, but 300 x 30 costs 300 * 100 = 30000.
int costOf(const Box& sheet) {
    const auto [shorter, longer] = std::minmax(sheet.width, sheet.height);
    return longer * std::max(shorter, longer / kLongestAspect);
}

}  // namespace

Box pack(std::vector<Box>& boxes) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts by the longer side, then by height, in descending order. Equal boxes keep their input
    // order, so the same input gives the same layout.
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) {
        return std::pair(std::max(boxes[index].width, boxes[index].height), boxes[index].height);
    });

    std::optional<Box> best;
    // Trials overwrite only positions, so one copy serves all widths, and a failed trial leaves
    // the best layout in boxes untouched.
    std::vector<Box> trial = boxes;
    for (int width = kWidthStep; width <= kLargestSheet; width += kWidthStep) {
        const std::optional<Box> sheet = packInto(width, trial, order);
        if (!sheet || (best && costOf(*sheet) >= costOf(*best))) continue;
        best = sheet;
        boxes = trial;
    }
    if (!best) fail("the pictures do not fit a sheet of {0} x {0}", kLargestSheet);
    return *best;
}

}  // namespace baker
