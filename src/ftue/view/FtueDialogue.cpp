/*
 * Shows a step's bubble and pointers as children of a sprite that stands at FtueManager's offset,
 * so the step's coordinates are used as they are. setDialogue starts from an empty sprite and adds
 * the parts marked as shown. Pointers are armatures obtained from AssetsManager; pointers_
 * remembers them so that clear can hand them back.
 */
#include "ftue/view/FtueDialogue.h"

#include <numbers>

#include "app/AssetsManager.h"
#include "ftue/FtueManager.h"
#include "runtime/armature/Armature.h"
#include "toolkit/Ui.h"

namespace ftue {
namespace {

using namespace toolkit;

constexpr int kBubbleWidth = 500;
constexpr int kBubbleHeight = 190;
constexpr int kTextWidth = kBubbleWidth - 80;
/// How far the text stands above the bubble's middle.
constexpr double kTextLift = 15;
// The bubble's middle is at 95, so the text is centred at 55 when there is a button below it and
// at 80 when there is none.
constexpr double kTextLiftOverButton = 40;
constexpr double kButtonY = kBubbleHeight - 15;

/// The art points up.
double turnOf(int direction) {
    // Angles are in radians and grow clockwise, as y runs downward: a quarter turn makes the art
    // point right. Up and unknown values share the default of no turn.
    switch (direction) {
        case FtueItem::DIR_RIGHT:
            return std::numbers::pi / 2;
        case FtueItem::DIR_DOWN:
            return std::numbers::pi;
        case FtueItem::DIR_LEFT:
            return -std::numbers::pi / 2;
        default:
            return 0;
    }
}

}  // namespace

void FtueDialogue::setDialogue(const FtueItem& step) {
    clear();
    setPosition(FtueManager::getInstance().offset());
    if (step.dialogue.isShow) addBubble(step);
    if (step.finger.isShow) addPointer("ftueFinger", step.finger);
    if (step.arrow.isShow) addPointer("ftueArrow", step.arrow);
}

void FtueDialogue::clear() {
    // The exchange empties pointers_ before the loop starts, so a further clear does not hand the
    // same armatures back twice.
    for (const auto& armature : std::exchange(pointers_, {}))
        app::AssetsManager::getInstance().clearArmature(armature);
    removeChildren(true);
}

void FtueDialogue::addBubble(const FtueItem& step) {
    const Dialogue& bubble = step.dialogue;
    const double middle = bubble.x + kBubbleWidth / 2.0;
    ui::put(this, ui::background(BG_WHITE_WH, kBubbleWidth, kBubbleHeight), bubble.x, bubble.y);
    ui::putCentered(this, ui::text("SysYellow", bubble.text, kTextWidth, "C"), middle,
                    bubble.y + kBubbleHeight / 2.0 - (step.trigger ? kTextLift : kTextLiftOverButton));
    // The button needs no action: a tap anywhere ends the step.
    if (!step.trigger)
        ui::put(this, rt::make<SpeBtn>(BTN_GREEN, ui::tr("button_ok")), middle, bubble.y + kButtonY);
}

void FtueDialogue::addPointer(std::string_view armatureName, const Pointer& pointer) {
    const auto armature = app::AssetsManager::getInstance().creatArmature(armatureName);
    // Without its armature the pointer is left out, and the rest of the step still appears.
    if (!armature) return;
    armature->play("1", {.plays = rt::Playback::kLoop});
    armature->display()->setRotation(turnOf(pointer.dir));
    ui::put(this, ui::untouchable(armature->display()), pointer.x, pointer.y);
    // Kept for clear: removing the display from this sprite does not by itself return the armature
    // to AssetsManager.
    pointers_.push_back(armature);
}

}  // namespace ftue
