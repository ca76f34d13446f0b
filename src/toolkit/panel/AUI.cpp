/*
 * Opens and closes panels through the panel manager, either by its queue or at once, with a sound
 * for each. A panel opened with `show` takes no touches until `active`, and `removeSelf` turns
 * them off again before the exit.
 */
#include "toolkit/panel/AUI.h"

#include "app/sound/SoundManager.h"
#include "app/ui/PanelManager.h"

namespace toolkit {

using app::PanelManager;
using app::SoundManager;

void AUI::addToShowList(bool isShowMask, int soundId) {
    SoundManager::getInstance().playSoundEffect(soundId != 0 ? soundId : SoundManager::LV_FTUEDialog);
    PanelManager::getInstance().addToShowList(this, isShowMask);
}

void AUI::show(bool isShowMask) {
    // A refused panel keeps its touch state and makes no sound.
    if (!PanelManager::getInstance().prepareToShow(this)) return;
    setTouchable(false);
    SoundManager::getInstance().playSoundEffect(SoundManager::LV_FTUEDialog);
    PanelManager::getInstance().addPanel(this, true, isShowMask);
}

void AUI::removeSelf() {
    setTouchable(false);
    PanelManager::getInstance().removePanel(this, needRemoveAnimation_);
    SoundManager::getInstance().playSoundEffect(SoundManager::LB_Click);
}

void AUI::removeFromShowList() {
    PanelManager::getInstance().removeFromShowList(this);
    SoundManager::getInstance().playSoundEffect(SoundManager::LB_Click);
}

}  // namespace toolkit
