/*
 * Plays the eater's animations one at a time, releasing the armature shown before putting up the
 * next.
 */
#include "treasure/view/EatTreasure.h"

#include "runtime/armature/Armature.h"
#include "treasure/view/GameLumoRes.h"

namespace treasure {

bool EatTreasure::show(std::string_view name, bool loop) {
    shown_.releaseArmature();
    shown_.armature = GameLumoRes::Instance().getArmature(name);
    if (!shown_.armature) return false;
    addChild(shown_.armature->display());
    return shown_.armature->play("1", {.plays = loop ? rt::Playback::kLoop : 1});
}

void EatTreasure::eat(Cell eater, Cell treasure) {
    // A treasure above wins over its column; one on a lower line counts as right unless its row is
    // smaller.
    const char* bite = treasure.line < eater.line ? "EatTop"
                       : treasure.row < eater.row ? "EatLeft"
                                                  : "EatRight";
    const auto digest = [this] { show("EatTreasureIdle", true); };
    // If the bite cannot play, no COMPLETE would come, so the idle starts at once.
    show(bite, false) ? shown_.armature->addEventListener(rt::Event::COMPLETE, this, digest) : digest();
}

}  // namespace treasure
