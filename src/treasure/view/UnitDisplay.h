#pragma once

#include "runtime/core/Object.h"
#include "treasure/unit/Unit.h"

namespace rt {
class Armature;
class Node;
}  // namespace rt

namespace treasure {

/// How a piece is shown. It lives and dies with the piece, and takes its armature off the clock then.
struct UnitDisplay {
    UnitDisplay() = default;
    UnitDisplay(const UnitDisplay&) = delete;
    ~UnitDisplay() { releaseArmature(); }

    void releaseArmature();

    rt::Ptr<rt::Node> displayObject;
    /// The animated block or orb, or a treasure's sparkle.
    rt::Ptr<rt::Armature> armature;
};

/// Lights a block up, or lets it rest again.
void setMouseOver(const Unit& unit, bool on);
/// Stops or resumes the animations of a piece and of what it wraps.
void setAnimated(const Unit& unit, bool animated);

// Each of these moves a piece's display to its cell, and does nothing for a piece without one.
void adjustPosition(const Unit& unit);
void adjustPositionY(const Unit& unit);  ///< falling
void adjustPositionX(const Unit& unit);  ///< sliding

/// Slides what a lock cage holds in from the cage's corner.
void showEntry(const Unit& lockCage);
/// Shakes a treasure that is about to be lost with the top line.
void onTopLine(const Unit& unit);

}  // namespace treasure
