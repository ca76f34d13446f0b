#pragma once

#include <optional>

#include "runtime/core/Json.h"
#include "runtime/core/Object.h"
#include "treasure/rules/IGameData.h"
#include "treasure/view/IGameCoreEvent.h"

namespace rt {
class Sprite;
class TouchEvent;
}  // namespace rt

namespace treasure {

class GameView;

/// The level engine as the rest of the game sees it.
class IGameCore {
public:
    virtual ~IGameCore() = default;

    /// The board, in whose coordinates a cell is 66 pixels and line 0, column 0 starts at the origin.
    virtual rt::Ptr<rt::Sprite> RootDisplayObject() = 0;
    virtual void AddEvent(IGameCoreEvent* listener) = 0;
    virtual void RemoveEvent(IGameCoreEvent* listener) = 0;
    virtual IGameData& Data() = 0;
    /// Sets a level up with a fresh seed and shows it. To resume, pass `level.withBoard(snapshot.data)`.
    virtual void SetMap(const Level& level) = 0;
    virtual GameView& View() = 0;
    /// The booster selected for the next tap.
    virtual const std::optional<GameItem>& CurrentUseItem() const = 0;
    virtual void setCurrentUseItem(std::optional<GameItem> item) = 0;
    /// The tap log; null before the first SetMap.
    virtual rt::Json TraceJson() const = 0;
    /// Whether taps are over: the end-of-level bombs have started, or the player has quit.
    virtual bool IsFinal() const = 0;
    /// Returns the bomb; null when the piece is no longer on the board.
    virtual UnitPtr ChangeUnitToBomb(const UnitPtr& unit) = 0;
    /// Sets off the end-of-level bombs, after which the level is reported over.
    virtual void FinalExcite() = 0;
    /// The code shown for a colour.
    virtual int getConverColor(int code) = 0;
    /// Gets ready for SetMap, and lets the tick run again after Clear.
    virtual void init() = 0;
    virtual void onTouch(rt::TouchEvent& event) = 0;
    virtual const GameMapData& MapData() const = 0;
};

}  // namespace treasure
