#pragma once

#include "levelbot/bot/Sketch.h"

namespace treasure {
class GameMapData;
}

namespace levelbot {

/// What a player sees of a board: the pieces in its window. The bot gets to know nothing else of it.
Sketch lookAt(const treasure::GameMapData& board);

}  // namespace levelbot
