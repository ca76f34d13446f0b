/*
 * Carries a piece's state over to its node and armature: the lit or resting animation, the place
 * of its cell, and the tweens for falling, sliding, entering and shaking. The model moves first:
 * Line and Row must already name the target, and the distance is measured from where the node
 * still stands. A piece without a display is left alone.
 */
#include "treasure/view/UnitDisplay.h"

#include <cmath>
#include <utility>

#include "runtime/armature/Armature.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/Tween.h"
#include "treasure/view/BoardGeometry.h"

namespace treasure {
namespace {

constexpr const char* kResting = "1";
constexpr const char* kLit = "2";

constexpr double kEntrySeconds = 0.25;
constexpr double kWobbleSeconds = 0.4;
constexpr double kWobbleStepSeconds = 0.075;
constexpr double kWobblePixels = 15;

rt::Node* nodeOf(const Unit& unit) {
    return unit.display ? unit.display->displayObject.get() : nullptr;
}

}  // namespace

void UnitDisplay::releaseArmature() {
    // The member is emptied before the disposal, so a second call does nothing. displayObject
    // stays as it is.
    if (armature) std::exchange(armature, nullptr)->dispose();
}

void setMouseOver(const Unit& unit, bool on) {
    if (!unit.IsBasic() || !unit.display) return;
    // Of a piece that holds another, only the held one lights up; setAnimated below acts on both.
    if (unit.getUnit()) return setMouseOver(*unit.getUnit(), on);
    rt::Armature* armature = unit.display->armature.get();
    // Playing the same movement again would start its loop over.
    if (!armature || armature->movement() == (on ? kLit : kResting)) return;
    if (on) {
        armature->play(kLit, {.plays = rt::Playback::kLoop});
    } else {
        armature->play(kResting, {.fadeIn = 0, .duration = 0, .plays = 1});
    }
}

void setAnimated(const Unit& unit, bool animated) {
    if (unit.getUnit()) setAnimated(*unit.getUnit(), animated);
    if (!unit.display || !unit.display->armature) return;
    animated ? unit.display->armature->resume() : unit.display->armature->stop();
}

void adjustPosition(const Unit& unit) {
    if (rt::Node* node = nodeOf(unit)) node->setPosition(cornerOf(unit.cell()));
}

void adjustPositionY(const Unit& unit) {
    rt::Node* node = nodeOf(unit);
    if (!node) return;
    const int cells = static_cast<int>(unit.Line - node->y() / BlockHeight);
    rt::tween(node, Unit::fallTime(cells)).y(cornerOf(unit.cell()).y).ease(rt::ease::circIn);
}

void adjustPositionX(const Unit& unit) {
    rt::Node* node = nodeOf(unit);
    if (!node) return;
    // Counted leftward: a node at x 198 bound for column 1 gives 3 - 1 = 2.
    const int cells = static_cast<int>(node->x() / BlockWidth - unit.Row);
    rt::tween(node, Unit::slideTime(cells)).x(cornerOf(unit.cell()).x).ease(rt::ease::quartInOut);
}

void showEntry(const Unit& lockCage) {
    // The held piece slides from half a cell up and to the left into the place it has now.
    if (rt::Node* inner = lockCage.getUnit() ? nodeOf(*lockCage.getUnit()) : nullptr)
        rt::tweenFrom(inner, kEntrySeconds).position({-BlockWidth / 2.0, -BlockHeight / 2.0});
}

void onTopLine(const Unit& unit) {
    rt::Node* node = nodeOf(unit);
    if (!node || unit.RealType() != PetType) return;
    // The pivot shakes, not the position, so that the treasure may slide or fall meanwhile.
    const auto shake = [node](double share) {
        // The side changes every 0.075 seconds while the swing shrinks. At half time the step is 2
        // and the pivot -7; at the end the swing is 0, so the node is left unshifted.
        const int step = static_cast<int>(share * kWobbleSeconds / kWobbleStepSeconds);
        node->setPivot((step % 2 == 0 ? -1 : 1) * std::floor((1 - share) * kWobblePixels), 0);
    };
    rt::tween(node, kWobbleSeconds)
        .property(
            "wobble", [] { return 0.0; }, shake, 1)
        .ease(rt::ease::linear);
}

}  // namespace treasure
