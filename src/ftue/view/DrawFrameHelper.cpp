#include "ftue/view/DrawFrameHelper.h"

#include <cmath>

#include "ftue/view/NineGridSprite.h"
#include "runtime/core/Scope.h"

namespace ftue {
namespace {

using Art = NineGridSprite::Art;

struct LastBuild {
    rt::Rect sizeRect;
};

/// The way from a cell to a neighbour.
struct Way {
    int dx;
    int dy;

    /// The neighbour's place in reading order: its BorderType bit, and the part of the frame tile on that
    /// side.
    int index() const { return (dy + 1) * 3 + dx + 1; }
    int bit() const { return 1 << index(); }
    Way reversed() const { return {-dx, -dy}; }
};

constexpr Way kSides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr Way kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

/// The place, in reading order, of the quarter that lies toward a corner.
int quarterToward(Way corner) {
    return (corner.dy > 0 ? 2 : 0) + (corner.dx > 0 ? 1 : 0);
}

/// Where a strip starts along a cell's side, and how long it is.
struct Stretch {
    double start;
    double length;
};

/// Each end gives way by half a span when a corner piece sits there.
Stretch stripAlong(double cell, double span, bool firstCut, bool secondCut) {
    const double halfSpan = std::floor(span / 2);
    const double cut = firstCut && secondCut ? span : firstCut || secondCut ? halfSpan : 0;
    return {firstCut ? halfSpan : 0, cell - cut};
}

class FrameBuilder {
public:
    FrameBuilder(const Grid& grid, const Art& frameTile, Art darkTile)
        : grid_(grid),
          rows_(static_cast<int>(grid.size())),
          columns_(grid.empty() ? 0 : static_cast<int>(grid.front().size())),
          darkTile_(std::move(darkTile)),
          cell_{darkTile_->width(), darkTile_->height()},
          span_{frameTile->width() - cell_.x, frameTile->height() - cell_.y},
          halfSpan_{std::floor(span_.x / 2), std::floor(span_.y / 2)},
          parts_(NineGridSprite::cutGrid9Texture(frameTile,
                                                 {span_.x, span_.y, cell_.x - span_.x, cell_.y - span_.y})) {}

    rt::Rect sizeRect(bool border) const {
        if (border) return {0, 0, columns_ * cell_.x + span_.x, rows_ * cell_.y + span_.y};
        return {span_.x / 2 + cell_.x, span_.y / 2 + cell_.y, (columns_ - 2) * cell_.x,
                (rows_ - 2) * cell_.y};
    }

    DrawFrameHelper::Images build(bool border) {
        forEachDarkCell([&] { drawBorder(border ? BorderType::Default : getDrawBorderType()); });
        forEachDarkCell([&] {
            const bool onRing = getDrawBorderType() != BorderType::Default;
            if (border || !onRing) place(darkTile_, cornerPoint({-1, -1}));
        });
        return std::move(images_);
    }

private:
    template <class Visit>
    void forEachDarkCell(Visit visit) {
        for (row_ = 0; row_ < rows_; ++row_) {
            for (column_ = 0; column_ < columns_; ++column_) {
                if (isDark({0, 0})) visit();
            }
        }
    }

    bool isInside(Way way) const {
        return row_ + way.dy >= 0 && row_ + way.dy < rows_ && column_ + way.dx >= 0 &&
               column_ + way.dx < columns_;
    }

    bool isDark(Way way) const { return isInside(way) && grid_[row_ + way.dy][column_ + way.dx]; }

    /// Every side and corner of the cell but those that face out of the grid.
    int getDrawBorderType() const {
        int mask = BorderType::Default;
        for (const Way side : kSides) {
            if (!isInside(side)) mask &= ~side.bit();
        }
        for (const Way corner : kCorners) {
            if (!isInside({corner.dx, 0}) && !isInside({0, corner.dy})) mask &= ~corner.bit();
        }
        return mask;
    }

    /// A corner of the cell's dark tile.
    rt::Point cornerPoint(Way corner) const {
        return halfSpan_ +
               rt::Point{(column_ + (corner.dx > 0)) * cell_.x, (row_ + (corner.dy > 0)) * cell_.y};
    }

    void drawBorder(int mask) {
        for (const Way side : kSides) {
            if (!isDark(side) && (mask & side.bit())) drawEdge(side);
        }
        for (const Way corner : kCorners) {
            const bool juts = !isDark({corner.dx, 0}) && !isDark({0, corner.dy}) && !isDark(corner);
            if (juts && (mask & corner.bit())) drawOuterCorner(corner);
        }
        for (const Way corner : {Way{1, 1}, Way{-1, 1}, Way{-1, -1}, Way{1, -1}}) {
            if (isDark({corner.dx, 0}) && isDark({0, corner.dy}) && !isDark(corner))
                drawInnerCorner(corner, corner);
        }
        // Of two dark cells that touch only at a corner, the upper one draws for both.
        for (const Way corner : {Way{1, 1}, Way{-1, 1}}) {
            if (isDark({corner.dx, 0}) || isDark({0, 1}) || !isDark(corner)) continue;
            drawInnerCorner(corner, {1, -corner.dx});
            drawInnerCorner(corner, {-1, corner.dx});
        }
    }

    void drawEdge(Way side) {
        const bool across = side.dx == 0;
        const auto isCutAt = [&](int end) {
            const Way beside = across ? Way{end, 0} : Way{0, end};
            return !isDark(beside) || isDark({beside.dx + side.dx, beside.dy + side.dy});
        };
        const Art& band = parts_[side.index()];
        const rt::Point from = cornerPoint(side);
        if (across) {
            const auto [start, length] = stripAlong(cell_.x, span_.x, isCutAt(-1), isCutAt(1));
            place(NineGridSprite::cutGrid2TextureTB(band, side.dy < 0),
                  from + rt::Point{start, side.dy < 0 ? -halfSpan_.y : 0})
                .setSize(length, halfSpan_.y);
        } else {
            const auto [start, length] = stripAlong(cell_.y, span_.y, isCutAt(-1), isCutAt(1));
            place(NineGridSprite::cutGrid2TextureLR(band, side.dx < 0),
                  from + rt::Point{side.dx < 0 ? -halfSpan_.x : 0, start})
                .setSize(halfSpan_.x, length);
        }
    }

    /// The three quarters around a corner that do not lie over the cell.
    void drawOuterCorner(Way corner) {
        for (const Way toward : {Way{-1, -1}, Way{1, -1}, Way{-1, 1}, Way{1, 1}}) {
            if (toward.index() != corner.reversed().index()) drawQuarter(corner, corner, toward);
        }
    }

    /// Frames the corner of the lit cell that lies `toward` from one of this cell's corners.
    void drawInnerCorner(Way corner, Way toward) { drawQuarter(corner, toward.reversed(), toward); }

    /// Draws a quarter of one of the band's corners, on the same side of one of the cell's corners.
    void drawQuarter(Way corner, Way bandCorner, Way toward) {
        const auto quarters =
            NineGridSprite::cutGrid4Texture(parts_[bandCorner.index()], true, true, true, true);
        place(quarters[quarterToward(toward)],
              cornerPoint(corner) -
                  rt::Point{toward.dx < 0 ? halfSpan_.x : 0, toward.dy < 0 ? halfSpan_.y : 0});
    }

    rt::Image& place(const Art& art, rt::Point at) {
        images_.push_back(rt::make<rt::Image>(art));
        images_.back()->setPosition(at);
        return *images_.back();
    }

    const Grid& grid_;
    const int rows_;
    const int columns_;
    const Art darkTile_;
    const rt::Point cell_;
    const rt::Point span_;  // the band's thickness
    const rt::Point halfSpan_;
    const std::array<Art, 9> parts_;
    int row_ = 0;  // of the cell being drawn
    int column_ = 0;
    DrawFrameHelper::Images images_;
};

}  // namespace

DrawFrameHelper::Images DrawFrameHelper::createDrawFrame(const Grid& grid, const Art& frameTile,
                                                         const Art& darkTile, bool border) {
    FrameBuilder builder(grid, frameTile, darkTile);
    rt::scoped<LastBuild>().sizeRect = builder.sizeRect(border);
    return builder.build(border);
}

rt::Rect DrawFrameHelper::getSizeRect() {
    return rt::scoped<LastBuild>().sizeRect;
}

}  // namespace ftue
