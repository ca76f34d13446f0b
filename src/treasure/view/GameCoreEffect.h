#pragma once

#include "treasure/view/BatchedLayer.h"
#include "treasure/view/UnitDisplay.h"

namespace treasure {

/// The top layer of the board: explosions, the rocket's flight and the orb's lightning. Each ends by itself.
class GameCoreEffect : public BatchedLayer {
public:
    explicit GameCoreEffect(const GameMapData& board) : board_(board) { setTouchable(false); }

    /// Plays the effect of a piece that is being erased. Returns whether it has one.
    bool showEffect(Unit& unit);
    /// Sends a lightning from the orb to each of its targets.
    void showBallEffect(const Unit& orb, const UnitList& targets);

private:
    bool playOnce(const rt::Ptr<rt::Armature>& armature, const char* movement, rt::Point at, bool fadeOut);
    void showHorizontalEffect(Unit& rocket);

    const GameMapData& board_;
};

}  // namespace treasure
