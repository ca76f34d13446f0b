/*
 * Works out which pieces a hover concerns and plays their lit animation, with light() replacing
 * the whole of list_ each time. Plain hovers are compared with lastUnit_ and booster hovers with
 * lastCell_, so a finger that stays on one piece causes no new search. For a booster, a preview
 * piece made by setCurrentUseItem is moved to the hovered cell and asked what it would erase.
 */
#include "treasure/view/HoverHighlight.h"

#include "treasure/rules/Engine.h"
#include "treasure/unit/Blasts.h"
#include "treasure/view/UnitDisplay.h"

namespace treasure {
namespace {

/// The pieces that go off with an effect of their own.
bool isShowEffectType(int code) {
    return code == BusterType || code == BombType || code == HorizontalType || code == VerticalType ||
           code == kOrbCode || code == PliersType;
}

}  // namespace

void HoverHighlight::clearFlashUnits() {
    for (const UnitPtr& unit : list_) setMouseOver(*unit, false);
    list_.clear();
}

void HoverHighlight::reset() {
    light({});
    lastUnit_.reset();
}

void HoverHighlight::light(UnitList list) {
    clearFlashUnits();
    list_ = std::move(list);
    // With nothing in reach the cell is forgotten too, so hovering there again searches anew.
    if (list_.empty()) lastCell_ = kNoCell;
    for (const UnitPtr& unit : list_) {
        if (IsBasicUnit(unit.get()) && !IsPet(unit.get())) setMouseOver(*unit, true);
    }
}

UnitList HoverHighlight::getFlashEraseBlock(const Unit& unit) const {
    UnitList group = engine_.board().GetSameUnit(unit);
    std::erase_if(group,
                  [](const UnitPtr& member) { return !IsCanSameErase(member.get()) && !member->IsBox(); });
    // Boxes come along but do not count: two blocks and a box light up as three, while one block
    // and two boxes give nothing.
    return std::ranges::count_if(group, IsCanSameErase, &UnitPtr::get) >= 2 ? group : UnitList{};
}

UnitList HoverHighlight::reachOf(const UnitPtr& actor) const {
    UnitList reach = actor->getErase(engine_.board());
    if (actor->RealType() == kOrbCode)
        std::erase_if(reach, [](const UnitPtr& unit) { return !IsBasicUnit(unit.get()); });
    // The preview does not stand on the board, so it must not be lit as part of its own reach.
    std::erase(reach, preview_);
    return reach;
}

void HoverHighlight::onMouseOverUnit(const UnitPtr& unit) {
    if (unit == lastUnit_.lock()) return;
    lastUnit_ = unit;
    if (!IsCanSameErase(unit.get())) return light(unit ? reachOf(unit) : UnitList{});
    // Moving within the lit group keeps its animation running instead of starting it over.
    const bool staysLit = !list_.empty() && (isShowEffectType(list_.front()->RealType()) ||
                                             std::ranges::find(list_, unit) != list_.end());
    if (!staysLit) light(getFlashEraseBlock(*unit));
}

void HoverHighlight::setCurrentUseItem(const std::optional<GameItem>& item) {
    preview_ =
        item && isShowEffectType(item->ItemID) ? engine_.builder().InternalCreateUnit(item->ItemID) : nullptr;
}

void HoverHighlight::onSuperItemMouseOver(const UnitPtr& unit, Cell cell) {
    // Only a bomb goes on without a piece, which is why the orb below can read the type of `unit`.
    if (!preview_ || (!unit && preview_->RealType() != BombType)) return clearFlashUnits();
    preview_->moveTo(cell);
    // Back on the piece of the last hover nothing changes, even where an empty cell cleared the light since.
    if (unit && unit->RealType() != FloorType) {
        if (unit->cell() == lastCell_) return;
        lastCell_ = unit->cell();
    } else {
        lastCell_ = cell;
    }
    // The orb takes on the hovered piece's type before its reach is asked for.
    if (preview_->RealType() == kOrbCode) static_cast<Ball&>(*preview_).SetType(unit->Type());
    light(reachOf(preview_));
}

}  // namespace treasure
