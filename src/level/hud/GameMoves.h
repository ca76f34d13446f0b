#pragma once

#include "runtime/display/Sprite.h"

namespace level {

/// The sign of the moves left. It stays empty on a level without a move limit.
class GameMoves : public rt::Sprite {
public:
    void initData();
    /// A negative count shows as 0.
    void setMovesValue(int moves);
    void onScoreChange();

private:
    rt::Ptr<rt::Node> number_;
    int shown_ = -1;
};

}  // namespace level
