#pragma once

#include "foundation/Window.h"
#include "treasure/view/UnitPictures.h"

namespace treasure {

class GameCoreEvents;

/// Shows the pieces. It decides nothing: the rules say what happened, and the model where everything stands.
class GameView : public foundation::Window, public UnitPictures {
public:
    GameView(Engine& engine, GameCoreEvents& events);

    /// The node that shows a piece, or null. A treasure keeps it after it has left the board.
    static rt::Ptr<rt::Node> displayObject(const Unit& unit);
    /// The nodes of the pieces that stand in cells.
    const rt::Container& pieces() const;
    /// Whether pieces that have left the board are still to be seen.
    bool hasLeavingPieces() const;

    /// Shows a new board, all of its lines.
    void init();
    /// Passes a frame on to the running turn.
    void onUpdate();
    /// Lets go of every piece's display, and of all that is under way.
    void Clear();
    /// Takes the lines more than one below the window off the screen.
    void HideBlock();
    /// Brings back the `n` lines that a scroll has brought near.
    void showBlock(int n);

    /// Shows a piece in its cell.
    void place(Unit& unit);
    /// Lets a piece fall into its cell from another line.
    void insertDropDownBlock(Unit& unit, int fromLine);
    /// Takes an erased piece away once its explosion has begun, and reports that.
    void removeUnit(const UnitPtr& unit);
    void immediatelyRemoveUnit(Unit& unit);
    /// Lets a lost piece fall off the screen, and reports that.
    void removeLostUnit(const UnitPtr& unit);
    /// A virus hops from `source` onto `replaced`, and `virus` stands there from then on.
    void activeVirus(const Unit& source, const UnitPtr& virus, const UnitPtr& replaced);
    /// Lets the eater chew, if it is shown by an EatTreasure.
    void EatPet(const Unit& eater, const Unit& treasure);

private:
    void forEachIn(int firstLine, int endLine, const std::function<void(Unit&)>& visit) const;
    void finishRemoval(const UnitPtr& unit, bool lost);

    Engine& engine_;
    const GameMapData& board_;
    GameCoreEvents& events_;
    rt::Ptr<rt::Sprite> pieces_;
    rt::Ptr<rt::Sprite> leaving_;
};

}  // namespace treasure
