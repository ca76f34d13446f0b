#pragma once

#include "runtime/display/Sprite.h"
#include "treasure/unit/IUnit.h"

namespace level {

/// What flies between the board and the displays around it. A flight ends with this layer.
class Flights : public rt::Sprite {
public:
    /// From a piece's cell to the gauge.
    void flyGlitter(const treasure::Unit& unit);
    /// Takes a treasure's picture from its place on the board to `goal`, which bobs as it arrives.
    void flyTreasure(const rt::Ptr<rt::Node>& picture, rt::Node& goal);
    /// From the moves counter onto a piece, which becomes a bomb.
    void flyBomb(const treasure::UnitPtr& unit);

private:
    rt::Point fromBoard(rt::Point point) const;
};

}  // namespace level
