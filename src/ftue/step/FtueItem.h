#pragma once

#include <string>
#include <variant>
#include <vector>

#include "runtime/display/Geometry.h"

namespace ftue {

/// Rows of cells, true for a dark one.
using Grid = std::vector<std::vector<bool>>;

struct ShapeBase {
    int x = 0;
    int y = 0;
};

/// Placed by its centre; the other shapes by their top left corner.
struct Circle : ShapeBase {
    int r = 0;
};

struct Rect : ShapeBase {
    int w = 0;
    int h = 0;
};

struct Ellipse : ShapeBase {
    int w = 0;
    int h = 0;
};

/// A grid inside a ring of dark cells. Its place is that of the first cell within the ring.
struct Other : ShapeBase {
    Grid otherData;
};

/// What a step lights, or where it lets touches through.
struct BackgroundShape {
    /// One of FtueItem's ST_ kinds; any other number counts as ST_BLACK.
    int tp = 0;
    std::variant<std::monostate, Circle, Rect, Ellipse, Other> shape;

    /// The bounds of a circle, rectangle or ellipse moved by `offset`; all zero for the other kinds.
    rt::Rect getShapeRect(rt::Point offset) const;
    /// The grid of an ST_OTHER shape, else null.
    const Grid* getOtherData() const;
};

/// The speech bubble.
struct Dialogue {
    bool isShow = false;
    int x = 0;
    int y = 0;
    std::string text;
    // In the file format, without effect.
    int aspect = 0;
    int arrowOffset = 0;
    int w = 0;
    int h = 0;
    int petType = 0;
};

struct Pointer {
    bool isShow = false;
    /// One of FtueItem's DIR_ codes.
    int dir = 0;
    int x = 0;
    int y = 0;
};
using Arrow = Pointer;
using Finger = Pointer;

/// One step of the tutorial, in the coordinates of the 640 × 960 design.
struct FtueItem {
    enum ShapeKind : int { ST_NOTHING, ST_CIRCLES, ST_RECTS, ST_ELLIPSES, ST_BLACK, ST_OTHER };
    enum Direction : int { DIR_NO, DIR_RIGHT, DIR_DOWN, DIR_LEFT, DIR_UP };

    int id = 0;
    int level = 0;
    /// True for an action step, which the game ends; an information step ends on any tap.
    bool trigger = false;
    BackgroundShape ftueShape;   ///< stays lit
    BackgroundShape mouseShape;  ///< lets touches through
    Dialogue dialogue;
    Arrow arrow;
    Finger finger;
};

}  // namespace ftue
