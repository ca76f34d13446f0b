/*
 * Runs the engine without a screen by acting as its host. play starts a move, steps the engine
 * until the turn is over, and, if that leads to the bomb phase, sets off the chosen bombs and
 * steps on. The engine reports back through the host overrides, which fill result_ and
 * chosenBombs_ while it runs.
 */
#include "levelbot/HeadlessGame.h"

#include <bitset>
#include <utility>

#include "treasure/rules/GameScoreHelper.h"

namespace levelbot {

using namespace treasure;

HeadlessGame::HeadlessGame(std::shared_ptr<const Level> level, int seed) : engine_(*this) {
    engine_.SetMap(std::move(level), seed);
}

// The engine is copied with this object as its host; otherwise the copy's reports would go to the
// other game.
HeadlessGame::HeadlessGame(const HeadlessGame& other)
    : EngineHost(), engine_(other.engine_, *this), result_(other.result_) {}

void HeadlessGame::useGauge() {
    if (!data().SuperItems().empty()) engine_.data().setSuperItemID(data().SuperItems().front().id);
}

int HeadlessGame::readyItem() const {
    return data().SuperItemScore() >= data().SuperItemNeedScore() ? data().SuperItemID() : 0;
}

bool HeadlessGame::start(const Move& move) {
    if (move.fromGauge && move.booster != readyItem()) return false;
    if (move.booster != 0) engine_.setCurrentUseItem(GameItem(move.booster, move.fromGauge));
    if (IsKeyOrPliersType(move.booster)) {
        engine_.eraseRightNow();
    } else {
        engine_.tap(move.cell);
    }
    // Cleared whether or not the move took effect, so a refused booster does not carry over to the
    // next move.
    engine_.setCurrentUseItem(std::nullopt);
    return isBusy();
}

int HeadlessGame::runTurn() {
    int ticks = 0;
    for (; isBusy(); ++ticks) engine_.onUpdate();
    return ticks;
}

Turn HeadlessGame::play(const Move& move) {
    if (!start(move)) return {};
    // Reset only once the move is accepted: a refused one leaves the earlier result standing.
    result_ = 0;
    int ticks = runTurn();
    if (engine_.isBombPhase()) {
        // The exchange empties chosenBombs_, so these pieces cannot be used again in a later bomb
        // phase.
        for (const UnitPtr& unit : std::exchange(chosenBombs_, {})) {
            engine_.data().BoomExtralScore();
            engine_.ChangeUnitToBomb(unit);
        }
        engine_.FinalExcite();
        ticks += runTurn();
    }
    return {true, ticks, result_};
}

std::vector<Tap> HeadlessGame::taps() const {
    std::vector<Tap> taps;
    std::bitset<DefaultScreenLine * DefaultScreenRow> listed;
    const auto index = [&](const Unit& unit) {
        return (unit.Line - board().StartLine()) * DefaultScreenRow + unit.Row;
    };
    board().ForeachUnit([&](const UnitPtr& unit) {
        if (!unit || unit->Line < board().StartLine() || listed[index(*unit)]) return;
        UnitList reach = unit->getErase(board());
        if (reach.empty()) return;
        if (unit->IsCanSameErase()) {
            for (const UnitPtr& member : reach) {
                // Tapping one of these would repeat the same erase, so they are struck off. Other
                // pieces that the tap reaches stay unlisted and may still get a tap of their own.
                if (member->IsCanSameErase() && member->Type() == unit->Type()) listed[index(*member)] = true;
            }
        }
        // Puts the tapped piece first for Calc. It must be in its own reach, as the end of the
        // list cannot be swapped.
        std::iter_swap(reach.begin(), std::ranges::find(reach, unit));
        taps.push_back({unit->cell(), static_cast<int>(reach.size()), GameScoreHelper::Calc(reach, false)});
    });
    return taps;
}

}  // namespace levelbot
