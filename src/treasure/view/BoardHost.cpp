/*
 * Carries each step the rules engine reports to the screen and to the listeners. The show calls
 * move single pieces or act on the owning GameCore's view, effect layer, highlight, touch state
 * and scroll position. The on calls go to its event list, apart from onTurnEnd, which clears the
 * highlight. The two gauge queries ask the level screen instead. Nothing is queued here, so
 * pictures and events follow the order of the engine's calls.
 */
#include "treasure/view/BoardHost.h"

#include "runtime/core/Log.h"
#include "treasure/view/GameCore.h"
#include "treasure/view/GameCoreEffect.h"
#include "treasure/view/GameView.h"

namespace treasure {

bool BoardHost::isGaugeReady() const {
    return core_.screen_.isGaugeReady();
}

bool BoardHost::isGaugeArmed() const {
    return core_.screen_.isGaugeArmed();
}

void BoardHost::showFall(const UnitPtr& unit) {
    adjustPositionY(*unit);
}

void BoardHost::showSlide(const UnitPtr& unit) {
    adjustPositionX(*unit);
}

void BoardHost::showRefill(const UnitPtr& unit) {
    core_.View().insertDropDownBlock(*unit, unit->Line - DefaultScreenLine);
}

void BoardHost::showRelease(const UnitPtr& treasure, int fromLine) {
    core_.View().insertDropDownBlock(*treasure, fromLine);
}

void BoardHost::showUncovered(const UnitPtr&, const UnitPtr& inner) {
    core_.View().place(*inner);
}

void BoardHost::showErased(const UnitPtr& unit) {
    // The effect has to come first: for a HorizontalType piece it takes the display out of the
    // unit and flies it away, so the display must still be in place.
    core_.effect_->showEffect(*unit);
    core_.View().removeUnit(unit);
}

void BoardHost::showLost(const UnitPtr& unit) {
    // A lost cage bursts like an erased piece; other pieces leave through the view's own removal,
    // with no effect started here.
    unit->RealType() == kCageCode ? showErased(unit) : core_.View().removeLostUnit(unit);
}

void BoardHost::showSwallowed(const UnitPtr& eater, const UnitPtr& treasure) {
    core_.View().EatPet(*eater, *treasure);
    core_.View().immediatelyRemoveUnit(*treasure);
}

void BoardHost::showVirusSpread(const UnitPtr& source, const UnitPtr& virus, const UnitPtr& replaced) {
    core_.View().activeVirus(*source, virus, replaced);
}

void BoardHost::showTurnedIntoBomb(const UnitPtr& replaced, const UnitPtr& bomb) {
    core_.View().immediatelyRemoveUnit(*replaced);
    core_.View().place(*bomb);
}

void BoardHost::showLightning(const UnitPtr& orb, const UnitList& targets) {
    core_.effect_->showBallEffect(*orb, targets);
}

void BoardHost::showScroll(int lines, double seconds) {
    core_.View().showBlock(lines);
    core_.moveDownPosition(lines, seconds);
}

void BoardHost::showOnTopLine(const UnitPtr& unit) {
    onTopLine(*unit);
}

void BoardHost::showBlastWait(bool waiting) {
    core_.setGameMouseEnabled(!waiting);
}

void BoardHost::showBooster(const std::optional<GameItem>& item) {
    core_.highlight_.setCurrentUseItem(item);
}

void BoardHost::onClickNoErase(const UnitPtr& unit) {
    core_.events_.raise(&IGameCoreEvent::onClickNoErase, unit);
}

void BoardHost::onUseItem(const GameItem* item) {
    core_.events_.raise(&IGameCoreEvent::onUseItem, item);
}

void BoardHost::onBlockChanage(const UnitList* list, bool useItem, bool lost) {
    core_.events_.raise(&IGameCoreEvent::onBlockChanage, list, useItem, lost);
}

void BoardHost::onScoreChange(const UnitPtr& unit, int points) {
    core_.events_.raise(&IGameCoreEvent::onScoreChange, unit, points);
}

void BoardHost::onDropRandomBlock() {
    core_.events_.raise(&IGameCoreEvent::onDropRandomBlock);
}

void BoardHost::onAfterEraseUnit(const UnitList& list) {
    core_.events_.raise(&IGameCoreEvent::onAfterEraseUnit, list);
}

void BoardHost::onGameOver(int code) {
    // Uses the list's own onGameOver instead of raise, so that a closing score event reaches each
    // listener before the result.
    core_.events_.onGameOver(code);
}

void BoardHost::onFinalExcite(const UnitList& chosen) {
    core_.events_.raise(&IGameCoreEvent::onFinalExcite, chosen);
}

// Whatever was lit during the turn may no longer be a group.
void BoardHost::onTurnEnd() {
    core_.clearFlashUnits();
}

void BoardHost::log(const std::string& line) {
    rt::logLine(line);
}

}  // namespace treasure
