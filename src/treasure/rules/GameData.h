#pragma once

#include "treasure/rules/IGameData.h"
#include "treasure/unit/IUnit.h"

namespace treasure {

/// Counts what happens in a level and decides how it stands.
class GameData final : public IGameData {
public:
    explicit GameData(Engine& engine, const Counters& counters = {}) : engine_(engine), counters_(counters) {}

    /// Starts counting for the board that has just been set up.
    void init();
    const Counters& counters() const { return counters_; }

    void intGameSaveData(const Snapshot& snapshot) override;
    Snapshot getGameData() const override;
    int CheckGameOver() const override;
    bool DropDown() const override { return OriginConfig().dropdown; }
    int StartScore1() const override { return OriginConfig().starScore[0]; }
    int StartScore2() const override { return OriginConfig().starScore[1]; }
    int StartScore3() const override { return OriginConfig().starScore[2]; }
    int Score() const override { return counters_.score; }
    int AwardScore() const override;
    int GetGameResult() const override;
    int SuperItemScore() const override { return counters_.superItemScore; }
    const std::vector<SuperItem>& SuperItems() const override { return OriginConfig().superitems; }
    void setSuperItemID(int id) override { counters_.userSelectSuperItem = findSuperItem(id) ? id : 0; }
    int SuperItemID() const override { return counters_.userSelectSuperItem; }
    int SuperItemNeedScore() const override;
    int MoveStep() const override { return counters_.move; }
    int MoveStepLimit() const override { return OriginConfig().move; }
    int BuyMoveStepLimit() const override { return counters_.buyMoveStep; }
    void setBuyMoveStepLimit(int moves) override { counters_.buyMoveStep = moves; }
    int AllBlock() const override { return counters_.allBlock; }
    int EraseBlock() const override { return counters_.eraseBlock; }
    int LostBlock() const override { return counters_.lostBlock; }
    int clearedPercent() const override;
    void resetLostBlock() override;
    void ResetSuperItemScore() override { counters_.superItemScore = 0; }
    int AllPet() const override { return counters_.allPet; }
    int SavePet() const override { return counters_.savePet; }
    int LostPet() const override { return counters_.lostPet; }
    void resetLostTreasure() override;
    const Level& OriginConfig() const override;
    int NeedSavePet() const override { return OriginConfig().securenum; }
    bool KeyItemAvailable() const override;
    bool PliersItemAvailable() const override;
    int LeftMove() const override;

    void Move() { ++counters_.move; }
    /// Counts a piece erased by a tap, a special or a booster.
    void EraseUnit(const Unit* unit);
    /// Counts a piece erased by an after-fall rule.
    void EraseSpecialUnit(const Unit* unit);
    /// Counts a piece lost off the top line.
    void LostUnit(const Unit* unit);
    /// Counts a treasure that an eater carried off the bottom.
    void LostSpecialUnit(const Unit* unit);
    /// Scores an erase list and returns the points.
    int NormalErase(const UnitList& list, bool useItem);
    /// Scores an after-fall list and returns the points.
    int AfterErase(const UnitList& list);
    /// Adds the bonus of one end-of-level bomb.
    void BoomExtralScore();

    bool isOutOfMoves() const { return MoveStepLimit() > 0 && LeftMove() <= 0; }
    /// Whether a refill level has met its goals with moves left, which starts the end-of-level bombs.
    bool isFinal() const;
    /// Uses up the moves that became bombs.
    void FinalExciteEnd() { counters_.move = MoveStepLimit() + counters_.buyMoveStep; }
    /// The verdict for a board without a tap.
    int NoErase() const;
    bool HaveVirus() const;
    bool IsHaveBaseUnit() const;
    bool IsHaveUnit() const { return DropDown() || counters_.allBlock > counters_.eraseBlock; }

private:
    const SuperItem* findSuperItem(int id) const;
    void addPoints(int points, int charge);

    Engine& engine_;
    Counters counters_;
};

}  // namespace treasure
