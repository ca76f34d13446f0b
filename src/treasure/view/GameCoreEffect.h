#pragma once

#include "runtime/display/BatchedLayer.h"
#include "treasure/view/UnitPictures.h"

namespace treasure {

/// The top layer of the board: explosions, the rocket's flight and the orb's lightning. Each ends by itself.
class GameCoreEffect : public rt::BatchedLayer {
public:
    GameCoreEffect(const GameMapData& board, const UnitPictures& pictures)
        : board_(board), pictures_(pictures) {
        setTouchable(false);
    }

    /// Plays the effect of a piece that is being erased. Returns whether it has one.
    bool showEffect(Unit& unit);
    /// Sends a lightning from the orb to each of its targets.
    void showBallEffect(const Unit& orb, const UnitList& targets);

private:
    bool playOnce(const rt::Ptr<rt::Armature>& armature, const char* movement, rt::Point at, bool fadeOut);
    rt::Ptr<rt::Armature> getExploreEftByUnit(const Unit& unit) const;
    void showHorizontalEffect(Unit& rocket);

    const GameMapData& board_;
    const UnitPictures& pictures_;
};

}  // namespace treasure
