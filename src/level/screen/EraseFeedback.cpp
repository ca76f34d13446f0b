/*
 * Chooses the side effects of an erase: which tutorial step it ends, which reminder a loss brings
 * up and which sound is played. The functions keep no state of their own; the steps and sounds
 * come from the tables below, and the reminder counts from the user's data.
 */
#include "level/screen/EraseFeedback.h"

#include <algorithm>

#include "app/ui/PanelManager.h"
#include "data/DataManager.h"

namespace level {

using namespace treasure;

namespace {

constexpr TutorialStep kEndedByErase[] = {{1, 1},   {1, 2},   {9, 33},  {21, 39}, {25, 43},
                                          {29, 40}, {19, 34}, {35, 26}, {46, 35}, {45, 38}};
/// On its level an erase ends every step but this one.
constexpr TutorialStep kOutlastsErase{3, 7};

struct PieceSound {
    int realType;
    Sound::Effect effect;
};

constexpr PieceSound kSounds[] = {
    {kCageCode, Sound::LV_BlockCageOpen},   {kGlassCode, Sound::LV_BlockIceOpen},
    {kChestCode, Sound::LV_BlockChestOpen}, {HorizontalType, Sound::LV_ItemMissleUse},
    {BombType, Sound::LV_ItemExplosiveUse}, {KeyType, Sound::LV_ItemSpiderUse},
    {VerticalType, Sound::LV_GunUse},       {PliersType, Sound::LV_BlockCageOpen},
    {BusterType, Sound::LV_ItemDrillUse},   {kOrbCode, Sound::LV_ItemBottleUse},
};

}  // namespace

void EraseFeedback::advanceTutorial() {
    // Elsewhere an erase ends only the steps listed in the table. On level 3 it ends whichever
    // step is showing, unless that is step 7.
    if (runningLevel() != kOutlastsErase.level) return endShowingStep(kEndedByErase);
    if (showingStep() != kOutlastsErase.step) endShowingStep();
}

void EraseFeedback::remindOfLoss(const UnitList& lost) {
    // One treasure among the lost pieces is enough for the treasure reminder, even if the rest are
    // blocks.
    const bool treasureLost = std::ranges::any_of(lost, countsAsTreasure, &UnitPtr::get);
    const std::string counter = treasureLost ? "treasure" : "block";
    // Each of the two reminders has its own count, and at zero its panel stays away.
    if (data::user().getReminderValueByKey(counter) <= 0) return;
    auto& panels = app::PanelManager::getInstance();
    treasureLost ? panels.addLostTreasurePanel() : panels.addLostBlockPanel();
    data::user().setReminderValueByKey(counter);
}

Sound::Effect EraseFeedback::soundOf(const Unit& first) {
    for (const auto [realType, effect] : kSounds) {
        if (realType == first.RealType()) return effect;
    }
    // Reached by pieces whose type is not in the table: basic blocks get the plain clearing sound,
    // all others the collecting one.
    return IsBasicUnit(&first) ? Sound::LV_BlockClear : Sound::LV_BAOZAN_SHOUJI;
}

}  // namespace level
