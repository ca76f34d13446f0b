/*
 * Turns erased pieces into short animations on a layer of their own. showEffect picks the
 * animation by the piece's code; blasts and bursts go through playOnce, which disposes of the
 * armature when it completes, while a rocket keeps its own picture and is tweened off the board.
 * Lightning is started separately by showBallEffect, since the orb has no burst in showEffect.
 * Armatures come from the shared GameLumoRes, and a missing one means no effect rather than an
 * error.
 */
#include "treasure/view/GameCoreEffect.h"

#include <fmt/core.h>

#include <cmath>

#include "data/tables/GoodData.h"
#include "data/tables/Goods.h"
#include "runtime/armature/Armature.h"
#include "runtime/tween/Tween.h"
#include "treasure/rules/GameMapData.h"
#include "treasure/view/BoardGeometry.h"
#include "treasure/view/GameLumoRes.h"

namespace treasure {
namespace {

constexpr double kRocketDelay = 0.2;
constexpr double kRocketSeconds = 0.4;
// An x in the layer, far beyond the shown area's left edge at -10, so a rocket from any column
// leaves the view.
constexpr double kRocketEndX = -500;
/// The tint of a block's shards, for each of kColours as shown.
constexpr std::uint32_t kShardTints[] = {0x6FDC45, 0x45B4FF, 0xFFD23E, 0xFF6256, 0xC078FA};

/// The armature of a booster's blast, which its goods row may rename.
std::string blastArmature(int id) {
    if (const data::Goods* goods = data::GoodData::getGood(id)) return goods->icon;
    return id == BombType ? "Bomb" : id == VerticalType ? "ColumnBlaster" : "BlockBuster";
}

}  // namespace

bool GameCoreEffect::playOnce(const rt::Ptr<rt::Armature>& armature, const char* movement, rt::Point at,
                              bool fadeOut) {
    if (!armature) return false;
    // An armature that lacks the movement would never complete, so it is disposed of here instead
    // of by the listener below.
    if (!armature->play(movement, {.fadeIn = 0, .plays = 1, .fadeOut = fadeOut})) {
        armature->dispose();
        return false;
    }
    addChild(armature->display())->setPosition(at);
    armature->addEventListener(rt::Event::COMPLETE, armature.get(), &rt::Armature::dispose);
    return true;
}

rt::Ptr<rt::Armature> GameCoreEffect::getExploreEftByUnit(const Unit& unit) const {
    if (!IsBasicUnit(&unit)) return GameLumoRes::Instance().GetExploreEffect(unit.RealType());
    auto burst = GameLumoRes::Instance().GetExploreEffect(0);
    if (!burst) return nullptr;
    // Neighbours are mirror images, or a group would burst like wallpaper.
    if ((unit.Row + unit.Line) % 2 != 0) burst->display()->setScaleX(-1);
    // The tint follows the colour shown, not the raw type, and colourIndex must stay within the
    // five entries of kShardTints.
    burst->tint("shards", kShardTints[colourIndex(pictures_.getConverColor(unit.Type()))]);
    return burst;
}

bool GameCoreEffect::showEffect(Unit& unit) {
    const int code = unit.RealType();
    rt::Point at = centerOf(unit.cell());
    switch (code) {
        case HorizontalType:
            showHorizontalEffect(unit);
            return true;
        case VerticalType:
            // A column blast is anchored at the bottom of the shown area, not at the piece: with
            // StartLine() 0, y is 615 whatever the piece's line. The x stays at the column's
            // centre.
            at.y = board_.StartLine() * BlockHeight + kShownHeight;
            [[fallthrough]];
        case BusterType:
        case BombType:
            return playOnce(GameLumoRes::Instance().getArmature(blastArmature(code)), "5", at, true);
        case PliersType:
        case KeyType:
        case kOrbCode:
            return false;
        default:
            return playOnce(getExploreEftByUnit(unit), "1", at, true);
    }
}

void GameCoreEffect::showHorizontalEffect(Unit& rocket) {
    // Takes the display away from the unit, so that removing the unit afterwards does not end the
    // flight. The leave callback holds the pointer and keeps the display alive until the tween is
    // over.
    const std::shared_ptr<UnitDisplay> flight = std::move(rocket.display);
    if (!flight) return;
    const auto holder = add<rt::Sprite>();
    const auto picture = holder->addChild(flight->displayObject);
    // A fall or slide still running on the picture would shift it inside the holder, which alone
    // should move now.
    rt::killTweensOf(picture);
    picture->setPosition(0, 0);
    holder->setPosition(cornerOf(rocket.cell()));
    if ((flight->armature = GameLumoRes::Instance().getArmature("EffectHorizontal"))) {
        flight->armature->play("1", {.plays = 1});
        holder->addChild(flight->armature->display())->setPosition(BlockWidth, picture->height() / 2);
    }
    const auto leave = [flight, holder = holder.get()] {
        flight->releaseArmature();
        holder->removeFromParent();
    };
    rt::tween(holder, kRocketSeconds)
        .x(kRocketEndX)
        .delay(kRocketDelay)
        .ease(rt::ease::quartIn)
        .onComplete(holder.get(), leave);
}

void GameCoreEffect::showBallEffect(const Unit& orb, const UnitList& targets) {
    for (const UnitPtr& target : targets) {
        const double dx = orb.Row - target->Row, dy = orb.Line - target->Line;
        // The length is cut to whole cells: offsets 3 and 4 give Lightning5, while 1 and 1 give
        // 1.41 and so Lightning1. Only a target in the orb's own cell gives 0. For a target two
        // columns to the right, dx is -2 and the angle is pi, which turns the negative x axis
        // toward it.
        const int distance = static_cast<int>(std::hypot(dx, dy));
        if (distance == 0) continue;
        const auto lightning = GameLumoRes::Instance().getArmature(fmt::format("Lightning{}", distance));
        // It is drawn along its negative x axis.
        if (playOnce(lightning, "1", centerOf(orb.cell()), false))
            lightning->display()->setRotation(std::atan2(dy, dx));
    }
}

}  // namespace treasure
