#pragma once

#include "runtime/display/Sprite.h"
#include "treasure/view/UnitDisplay.h"

namespace treasure {

/// An animated eater: it idles, snaps toward a treasure, and then idles with it. The board shows a picture
/// instead.
class EatTreasure : public rt::Sprite {
public:
    EatTreasure() { show("EatIdle", true); }

    void eat(Cell eater, Cell treasure);

private:
    bool show(std::string_view name, bool loop);

    UnitDisplay shown_;
};

}  // namespace treasure
