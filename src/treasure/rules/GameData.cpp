/*
 * Turns the pieces that are erased, saved or lost into counters, and turns those counters into
 * verdicts, awards and star results. init takes the totals from a fresh board. The erase and loss
 * methods then add to the counts, and CheckGameOver, NoErase and GetGameResult read them without
 * changing anything. A snapshot carries the counters plus the cells of swallowed and released
 * treasures, so the board has to stand again before intGameSaveData looks those cells up.
 */
#include "treasure/rules/GameData.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "treasure/rules/Engine.h"
#include "treasure/rules/GameScoreHelper.h"
#include "treasure/unit/Pet.h"

namespace treasure {

void GameData::init() {
    // Chain locks stay out of the total because EraseUnit and EraseSpecialUnit do not count them
    // either; otherwise erased plus lost could not add up to AllBlock. Assigning the whole struct
    // also puts the counters not named here back to their defaults.
    const auto isBlock = [](const Unit* unit) {
        return unit && !IsWallType(unit->Type()) && unit->RealType() != ChainLocksType;
    };
    counters_ = {.allBlock = engine_.board().GetUnitCount(isBlock, false),
                 .allPet = engine_.board().GetUnitCount(countsAsTreasure, false)};
}

const Level& GameData::OriginConfig() const {
    return engine_.board().LevelObject();
}

Snapshot GameData::getGameData() const {
    const GameMapData& board = engine_.board();
    Snapshot snapshot{counters_, OriginConfig().level, engine_.seed(), board.getCurrentMap()};
    const int dropped = board.Line() - static_cast<int>(snapshot.data.size());
    const auto cellOf = [dropped](const UnitPtr& unit) {
        return Cell{std::max(unit->Line - dropped, 0), unit->Row};
    };
    for (const UnitPtr& eater : board.GetAllUnit(hasSwallowed, false))
        snapshot.swallowed.push_back(cellOf(eater));
    for (const UnitPtr& treasure : engine_.releasedTreasures()) snapshot.released.push_back(cellOf(treasure));
    return snapshot;
}

void GameData::intGameSaveData(const Snapshot& snapshot) {
    counters_ = snapshot.counters;
    for (const Cell cell : snapshot.swallowed) {
        const UnitPtr& unit = engine_.board().GetUnit(cell.line, cell.row, false);
        // The RealType test is what makes the cast below valid; a cell that holds anything else is
        // passed over.
        if (unit && unit->RealType() == EatPetType)
            static_cast<EatPet&>(*unit).eatPet = std::make_shared<Pet>();
    }
    for (const Cell cell : snapshot.released) {
        engine_.PushCacheBlock(cell.row, engine_.builder().CreateUnit(cell.line, cell.row, PetType));
    }
}

int GameData::CheckGameOver() const {
    // With 5 treasures, 3 needed and 3 lost, 2 remain and the goal is out of reach.
    const bool tooFewTreasuresLeft = NeedSavePet() > 0 && NeedSavePet() > AllPet() - LostPet();
    if (DropDown()) {
        if (!isOutOfMoves()) {
            // Refills can still bring treasures if the level has a "pet" entry, so a shortage does
            // not end such a level early.
            const bool hopeless = tooFewTreasuresLeft && !OriginConfig().refillEntry("pet");
            return hopeless ? GameStateType::TooManyPetLeft : GameStateType::Normal;
        }
        if (SavePet() < NeedSavePet()) return GameStateType::NoMove;
        return Score() < StartScore1() ? GameStateType::NoMoveFewScore : GameStateType::GameEnd;
    }
    const std::int64_t goal = OriginConfig().blockoff;
    // Multiplying out avoids rounding. A goal of 80 with 50 blocks allows 10 losses, as 1000 is
    // not above 1000; the 11th fails the level.
    if (goal > 0 && std::int64_t{100} * LostBlock() > (100 - goal) * AllBlock()) {
        return GameStateType::TooManyBlockLeft;
    }
    if (tooFewTreasuresLeft) return GameStateType::TooManyPetLeft;
    // Blocks may be gone by erasing or by loss; the losses were already found tolerable above.
    return AllBlock() == EraseBlock() + LostBlock() ? GameStateType::GameEnd : GameStateType::Normal;
}

int GameData::NoErase() const {
    // The first unmet goal names the verdict: blocks, then treasures, then score including the
    // award.
    if (clearedPercent() < OriginConfig().blockoff) return GameStateType::NotEnoughClearBlock;
    if (SavePet() < NeedSavePet()) return GameStateType::NotEnoughSavePet;
    return StartScore1() > Score() + AwardScore() ? GameStateType::NotEnoughScore : GameStateType::GameEnd;
}

int GameData::GetGameResult() const {
    const int total = Score() + AwardScore();
    if (total < StartScore1()) return GameStateType::TooFewScore;
    if (total >= StartScore3()) return GameStateType::Star3;
    return total >= StartScore2() ? GameStateType::Star2 : GameStateType::Star1;
}

bool GameData::isFinal() const {
    // A level without a move limit is never out of moves, so it passes the last test too.
    return DropDown() && SavePet() >= NeedSavePet() && Score() >= StartScore1() && !isOutOfMoves();
}

int GameData::AwardScore() const {
    if (DropDown() || AllBlock() == 0) return 0;
    // Whole numbers, since a double quotient makes 57 of 100 worth 5699. The bound only matters for counters
    // from a damaged save.
    constexpr std::int64_t kLargestAward = std::int64_t{1000} * GameScoreHelper::GameProgressBase;
    // Erasing 45 of 60 blocks gives 7500. Erasing all 60 gives 10000 here and 10000 more below.
    const std::int64_t share = std::int64_t{EraseBlock()} * GameScoreHelper::GameProgressBase / AllBlock();
    return static_cast<int>(std::min(share, kLargestAward)) +
           (EraseBlock() == AllBlock() ? GameScoreHelper::GameAllEraseAward : 0);
}

int GameData::clearedPercent() const {
    // Rounds down, so 199 of 200 is 99 and misses a goal of 100. A board without blocks counts as
    // cleared.
    return AllBlock() == 0 ? 100 : static_cast<int>(std::int64_t{100} * EraseBlock() / AllBlock());
}

int GameData::LeftMove() const {
    // Zero also stands for "no limit", so use isOutOfMoves to tell that from moves used up.
    return MoveStepLimit() == 0 ? 0 : MoveStepLimit() + counters_.buyMoveStep - counters_.move;
}

const SuperItem* GameData::findSuperItem(int id) const {
    const auto found = std::ranges::find(SuperItems(), id, &SuperItem::id);
    // The pointer refers into the level's own list and must not outlive it.
    return found == SuperItems().end() ? nullptr : &*found;
}

int GameData::SuperItemNeedScore() const {
    const SuperItem* chosen = findSuperItem(SuperItemID());
    return chosen ? chosen->score : 0;
}

void GameData::resetLostBlock() {
    // Moving the losses over keeps erased plus lost unchanged while clearedPercent rises.
    counters_.eraseBlock += std::exchange(counters_.lostBlock, 0);
}

void GameData::resetLostTreasure() {
    counters_.savePet += std::exchange(counters_.lostPet, 0);
}

bool GameData::KeyItemAvailable() const {
    return engine_.board().HaveUnitByType(ChainLocksType);
}

bool GameData::PliersItemAvailable() const {
    return !engine_.board().getAllCage().empty();
}

bool GameData::HaveVirus() const {
    return engine_.board().HaveUnitByType(VirusType);
}

bool GameData::IsHaveBaseUnit() const {
    return DropDown() || engine_.board().FindUnit(IsBasicUnit);
}

void GameData::EraseUnit(const Unit* unit) {
    if (!unit || unit->RealType() == kChestCode || unit->RealType() == ChainLocksType) return;
    ++counters_.eraseBlock;
    // A box or a multiplier takes its content with it, even a treasure.
    if (unit->Type() == PetType) ++counters_.lostPet;
}

void GameData::EraseSpecialUnit(const Unit* unit) {
    if (!unit || unit->RealType() == ChainLocksType) return;
    ++counters_.eraseBlock;
    // An after-fall rule saves the treasure, whereas EraseUnit counts it as lost.
    if (unit->Type() == PetType) ++counters_.savePet;
}

void GameData::LostUnit(const Unit* unit) {
    if (countsAsTreasure(unit) || hasSwallowed(unit)) ++counters_.lostPet;
    // An eater with a treasure inside takes two blocks off the board but adds one lost treasure.
    counters_.lostBlock += hasSwallowed(unit) ? 2 : 1;
}

void GameData::LostSpecialUnit(const Unit* unit) {
    if (!unit) return;
    ++counters_.lostBlock;
    if (unit->Type() == PetType) ++counters_.lostPet;
}

void GameData::addPoints(int points, int charge) {
    counters_.score += points;
    // Points made in the bomb phase raise the score but leave the booster gauge alone.
    if (!engine_.isBombPhase()) counters_.superItemScore += charge;
}

int GameData::NormalErase(const UnitList& list, bool useItem) {
    const int points = GameScoreHelper::Calc(list, useItem);
    addPoints(points, points);
    return points;
}

int GameData::AfterErase(const UnitList& list) {
    const int charge = GameScoreHelper::AfterEaseCalc(list);
    // Treasure points do not charge the gauge: one key and one treasure score 1100 but charge 100.
    const int points = charge + GameScoreHelper::AfterEasePetCalc(list);
    addPoints(points, charge);
    return points;
}

void GameData::BoomExtralScore() {
    addPoints(GameScoreHelper::LeftMovesScore, 0);
}

}  // namespace treasure
