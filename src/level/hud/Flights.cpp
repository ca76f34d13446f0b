/*
 * Moves sprites across the screen in this layer's own coordinates. Points on the board go through
 * `fromBoard` first, because the board has its own offset and scale. A tween then carries the
 * sprite to its goal, and the completion callback takes it off the layer. The bomb flight goes on
 * from there: a burst plays where the ball landed, and the core is told to change the piece.
 */
#include "level/hud/Flights.h"

#include "app/MainValue.h"
#include "level/common/Clip.h"
#include "level/screen/GameUI.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "treasure/view/BoardGeometry.h"

namespace level {

using namespace toolkit;

namespace {

constexpr double kFlightSeconds = 0.5;
constexpr double kArrivalScale = 0.7;
/// The glitter's middle lands on the gauge's middle.
constexpr double kGaugeInset = 50;
constexpr double kBobScale = 1.5;
constexpr double kBobSeconds = 0.3;
/// The spare moves come in from the screen's top left corner, past the moves counter.
constexpr rt::Point kBombsFrom{0, 0};
constexpr double kBombSeconds = 1;

// The callback holds a bare pointer and does not own the node, so the node has to be kept by
// something else, here its parent layer, until the callback runs.
rt::Callback removalOf(const rt::Ptr<rt::Node>& node) {
    return [node = node.get()] { node->removeFromParent(true); };
}

}  // namespace

rt::Point Flights::fromBoard(rt::Point point) const {
    return GameUI::Core().matrixTo(this).apply(point);
}

void Flights::flyGlitter(const treasure::Unit& unit) {
    const auto glitter = addChild(ui::icon(ICON_GLITTER));
    glitter->centerPivot();
    glitter->setPosition(fromBoard(treasure::centerOf(unit.cell())));
    const app::MainValue& screen = app::mainValue();
    rt::tween(glitter, kFlightSeconds)
        .position({screen.visibleWidth() - kGaugeInset, screen.visibleHeight() - kGaugeInset})
        .scale(kArrivalScale)
        .onComplete(glitter.get(), removalOf(glitter));
}

void Flights::flyTreasure(const rt::Ptr<rt::Node>& picture, rt::Node& goal) {
    const rt::Point middle = treasure::centerOf({0, 0});
    rt::killTweensOf(picture);
    // The position still counts from the board's origin here, so it must be converted before the
    // picture changes parent. Adding `middle` makes up for the pivot set next: the picture stays
    // where it was, yet shrinks about its centre.
    picture->setPosition(fromBoard(picture->position() + middle));
    picture->setPivot(middle.x, middle.y);
    picture->setAlpha(1);
    addChild(picture);
    rt::tween(picture, kFlightSeconds)
        .position(goal.getBounds(this).center())
        .scale(kArrivalScale)
        .onComplete(picture.get(), [picture = picture.get(), goal = rt::Weak(&goal)] {
            // The bob ends at the scale the goal has when it starts. An earlier bob must therefore
            // be ended first, or a half-swollen scale would become the goal's resting size.
            rt::killTweensOf(goal.get(), true);
            rt::tweenFrom(goal.get(), kBobSeconds).scale(kBobScale);
            picture->removeFromParent(true);
        });
}

void Flights::flyBomb(const treasure::UnitPtr& unit) {
    const rt::Point cell = fromBoard(treasure::centerOf(unit->cell()));
    const auto ball = ui::put(this, rt::make<Clip>("FlyEffect"), kBombsFrom.x, kBombsFrom.y);
    ball->loop("1");
    rt::tween(ball, kBombSeconds)
        .position(cell)
        .onComplete(ball.get(), [this, ball = ball.get(), unit, cell] {
            ball->removeFromParent(true);
            const auto burst = ui::put(this, rt::make<Clip>("BombEffect"), cell.x, cell.y);
            burst->play("1", removalOf(burst));
            GameUI::Core().ChangeUnitToBomb(unit);
        });
}

}  // namespace level
