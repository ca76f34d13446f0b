/*
 * Keeps the screen in step with the board by giving pieces displays and moving their nodes between
 * two layers: pieces_ for those in cells, leaving_ for those erased, lost or replaced. A reported
 * removal has two stages: the node changes layer at once, and a timer or tween later has
 * finishRemoval take it away and raise onRemoveUnit. Those delayed calls share ownership of their
 * pieces, which may have left the board long before. Clear therefore has to stop them as well as
 * empty the layers.
 */
#include "treasure/view/GameView.h"

#include "runtime/armature/Armature.h"
#include "runtime/core/Timers.h"
#include "runtime/display/BatchedLayer.h"
#include "runtime/tween/Tween.h"
#include "treasure/rules/Engine.h"
#include "treasure/unit/Pet.h"
#include "treasure/view/BoardGeometry.h"
#include "treasure/view/EatTreasure.h"
#include "treasure/view/GameCoreEvents.h"
#include "treasure/view/GameLumoRes.h"

namespace treasure {
namespace {

/// The window and the line that peeps out below it.
constexpr int kShownLines = DefaultScreenLine + 1;
constexpr double kRemovalDelay = 0.1;
constexpr double kLostSeconds = 1;
constexpr double kLostDrift = 30;
constexpr int kLostFallLines = 18;
constexpr double kVirusHopSeconds = 0.33;

// A piece can hold another one with a display of its own, so the held piece is cleared too.
void forgetDisplays(Unit& unit) {
    unit.display.reset();
    if (unit.getUnit()) forgetDisplays(*unit.getUnit());
}

}  // namespace

// The layers are added in the order in which the members are declared, which draws leaving pieces
// over standing ones.
GameView::GameView(Engine& engine, GameCoreEvents& events)
    : engine_(engine),
      board_(engine.board()),
      events_(events),
      pieces_(add<rt::BatchedLayer>()),
      leaving_(add<rt::BatchedLayer>()) {
    setTouchable(false);
}

rt::Ptr<rt::Node> GameView::displayObject(const Unit& unit) {
    return unit.display ? unit.display->displayObject : nullptr;
}

const rt::Container& GameView::pieces() const {
    return *pieces_;
}

bool GameView::hasLeavingPieces() const {
    return leaving_->numChildren() > 0;
}

// Goes column by column from the bottom up and skips empty cells. The end is cut to the board's
// last line, so callers may ask for lines past the bottom.
void GameView::forEachIn(int firstLine, int endLine, const std::function<void(Unit&)>& visit) const {
    for (int row = 0; row < board_.Row(); ++row) {
        for (int line = std::min(endLine, board_.Line()) - 1; line >= firstLine; --line) {
            if (const UnitPtr& unit = board_.GetUnit(line, row, false)) visit(*unit);
        }
    }
}

void GameView::init() {
    chooseColours();
    forEachIn(0, board_.Line(), [this](Unit& unit) { place(unit); });
}

void GameView::onUpdate() {
    engine_.onUpdate();
}

void GameView::Clear() {
    // Calls still waiting would otherwise report pieces of a board that is gone.
    rt::cancelCalls(this);
    for (const auto& node : leaving_->children()) rt::killTweensOf(node);
    leaving_->removeChildren();
    pieces_->removeChildren();
    forEachIn(0, board_.Line(), forgetDisplays);
}

// The pieces keep their displays; only the nodes leave the layer and the animations stop, so that
// showBlock can put the same nodes back.
void GameView::HideBlock() {
    forEachIn(board_.StartLine() + kShownLines, board_.Line(), [this](Unit& unit) {
        pieces_->removeChild(displayObject(unit));
        setAnimated(unit, false);
    });
}

void GameView::showBlock(int n) {
    const int end = board_.StartLine() + kShownLines;
    // Counts back from the end of the present window, so StartLine must have moved before the
    // call. For `n` of 2 these are the lines end - 2 and end - 1.
    forEachIn(end - n, end, [this](Unit& unit) {
        pieces_->addChild(displayObject(unit));
        setAnimated(unit, true);
    });
}

void GameView::place(Unit& unit) {
    pieces_->addChild(createDisplayObject(unit));
    adjustPosition(unit);
}

void GameView::insertDropDownBlock(Unit& unit, int fromLine) {
    // The node has to stand at its starting line first, because adjustPositionY measures the fall
    // from there.
    if (const auto node = pieces_->addChild(createDisplayObject(unit)))
        node->setPosition(cornerOf({fromLine, unit.Row}));
    adjustPositionY(unit);
}

// Raises no event, unlike finishRemoval.
void GameView::immediatelyRemoveUnit(Unit& unit) {
    if (const auto node = displayObject(unit)) node->removeFromParent();
    unit.display.reset();
}

void GameView::finishRemoval(const UnitPtr& unit, bool lost) {
    // A piece that has lost its display in the meantime, as through immediatelyRemoveUnit, is not
    // reported.
    if (!unit->display) return;
    unit->display->displayObject->removeFromParent();
    // The listener flies a treasure's picture to the counter.
    unit->RealType() == PetType ? unit->display->releaseArmature() : unit->display.reset();
    events_.raise(&IGameCoreEvent::onRemoveUnit, unit, lost);
}

void GameView::removeUnit(const UnitPtr& unit) {
    // This also takes the node out of pieces_. A piece without a node ends here, with no timer and
    // no report.
    if (!leaving_->addChild(displayObject(*unit))) return;
    rt::delayedCall(this, kRemovalDelay, [this, unit] { finishRemoval(unit, false); });
}

void GameView::removeLostUnit(const UnitPtr& unit) {
    const auto node = leaving_->addChild(displayObject(*unit));
    if (!node) return;
    const double drift = unit->Row <= DefaultScreenRow / 2 ? -kLostDrift : kLostDrift;
    const rt::Point end = cornerOf({unit->Line + kLostFallLines, unit->Row});
    rt::tween(node, kLostSeconds).y(end.y).ease(rt::ease::expoIn);
    // Both tweens last equally long, but only this one calls back, so the loss is reported once.
    // They are separate because the fall has its own easing.
    rt::tween(node, kLostSeconds).x(end.x + drift).onComplete(this, [this, unit] {
        finishRemoval(unit, true);
    });
}

void GameView::activeVirus(const Unit& source, const UnitPtr& virus, const UnitPtr& replaced) {
    place(*virus);
    displayObject(*virus)->setVisible(false);
    // Goes into the upper layer before the hopper does, so that it stays in sight during the hop
    // and the virus lands on top of it.
    leaving_->addChild(displayObject(*replaced));

    // A second, temporary display makes the hop while the virus's own waits hidden in its cell.
    // The delayed call below shares it and releases it; without an armature the hop is not seen,
    // but the exchange still happens on time.
    const auto hopper = std::make_shared<UnitDisplay>();
    if ((hopper->armature = GameLumoRes::Instance().getBasicBlock(VirusType))) {
        const auto node = leaving_->addChild(hopper->armature->display());
        node->setPosition(cornerOf(source.cell()));
        hopper->armature->play("2", {.fadeIn = 0, .duration = kVirusHopSeconds, .plays = 1});
        rt::tween(node, kVirusHopSeconds).position(cornerOf(virus->cell()));
    }
    rt::delayedCall(this, kVirusHopSeconds, [this, hopper, virus, replaced] {
        hopper->releaseArmature();
        immediatelyRemoveUnit(*replaced);
        // A quick tap may have erased the virus before it arrived.
        if (const auto node = displayObject(*virus)) node->setVisible(true);
    });
}

void GameView::EatPet(const Unit& eater, const Unit& treasure) {
    // The cast also gives null for an eater that has no node, and then nothing chews.
    if (const auto sprite = std::dynamic_pointer_cast<EatTreasure>(displayObject(eater))) {
        sprite->eat(eater.cell(), treasure.cell());
    }
}

}  // namespace treasure
