#pragma once

#include <vector>

#include "treasure/rules/GameStateType.h"
#include "treasure/rules/Snapshot.h"

namespace treasure {

/// The rules and counters of the running level, as the in-level interface sees them.
class IGameData {
public:
    virtual ~IGameData() = default;

    /// Takes the counters and the held treasures of a snapshot whose board has just been set up.
    virtual void intGameSaveData(const Snapshot& snapshot) = 0;
    /// The level as it stands, board included; the colour permutation is the caller's to add.
    virtual Snapshot getGameData() const = 0;
    /// The verdict at the end of a turn, a GameStateType.
    virtual int CheckGameOver() const = 0;
    /// True on a refill level, false on a clear level.
    virtual bool DropDown() const = 0;

    virtual int StartScore1() const = 0;
    virtual int StartScore2() const = 0;
    virtual int StartScore3() const = 0;
    /// Without the award.
    virtual int Score() const = 0;
    /// What a clear level adds for the share cleared.
    virtual int AwardScore() const = 0;
    /// 1 to 3 stars, or TooFewScore.
    virtual int GetGameResult() const = 0;

    /// The charge of the free super item.
    virtual int SuperItemScore() const = 0;
    virtual const std::vector<SuperItem>& SuperItems() const = 0;
    /// Chooses one of the level's super items; any other id chooses none.
    virtual void setSuperItemID(int id) = 0;
    virtual int SuperItemID() const = 0;
    virtual int SuperItemNeedScore() const = 0;

    /// Moves used.
    virtual int MoveStep() const = 0;
    /// 0 without a limit.
    virtual int MoveStepLimit() const = 0;
    /// Extra moves bought.
    virtual int BuyMoveStepLimit() const = 0;
    virtual void setBuyMoveStepLimit(int moves) = 0;

    virtual int AllBlock() const = 0;
    virtual int EraseBlock() const = 0;
    virtual int LostBlock() const = 0;
    /// The whole percentage of the pieces that is cleared; 100 when there was nothing to clear.
    virtual int clearedPercent() const = 0;
    /// Counts the lost pieces as cleared.
    virtual void resetLostBlock() = 0;
    virtual void ResetSuperItemScore() = 0;

    virtual int AllPet() const = 0;
    virtual int SavePet() const = 0;
    virtual int LostPet() const = 0;
    /// Counts the lost treasures as saved.
    virtual void resetLostTreasure() = 0;

    virtual const Level& OriginConfig() const = 0;
    virtual int NeedSavePet() const = 0;
    /// Whether the key booster has something to open.
    virtual bool KeyItemAvailable() const = 0;
    /// Whether the pliers have something to open.
    virtual bool PliersItemAvailable() const = 0;
    /// 0 without a limit.
    virtual int LeftMove() const = 0;
};

}  // namespace treasure
