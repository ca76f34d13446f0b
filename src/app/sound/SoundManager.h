#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {
class Music;
class Sound;
class SoundChannel;
}  // namespace rt
namespace toolkit {
class ISound;
}

namespace app {

/// Plays the sound effects and the two music tracks, and keeps their switches.
class SoundManager : public rt::Object {
public:
    enum Effect {
        LB_Click,
        LV_FTUEDialog,  ///< a panel opens, a page turns
        LV_HEART_LET_FULL,
        LV_TIP,
        LV_STEP,  ///< a step of the lottery dish
        LV_BlockClear,
        LV_Error,
        IngameCantClean,   ///< the free gauge is not full yet
        LV_BAOZAN_SHOUJI,  ///< a special piece with no sound of its own
        LV_FREE_ITEM_READY,
        LV_ItemDrillUse,
        LV_GunUse,
        LV_ItemExplosiveUse,
        LV_Reminder,  ///< a booster is picked
        IngameLose,
        IngameWarnning,
        IngameWin,
        OutgameLose,
        OutgameStart,
        OutgameWin,
        LV_BlockEaten,
        LV_BlockCageOpen,
        LV_BlockIceOpen,
        LV_BlockChestOpen,
        LV_ItemMissleUse,
        LV_ItemSpiderUse,
        LV_ItemBottleUse,
        kEffectCount
    };
    enum Track { kMapTrack, kLevelTrack };

    SoundManager();
    static SoundManager& getInstance();

    /// Fetches the effects, once.
    void setISound(toolkit::ISound& factory);
    /// Effects overlap freely. An index without an effect plays nothing.
    void playSoundEffect(int effect) const;
    /// Fades the playing track out and starts this one, unless it is the one last started.
    void playBackgroundMusic(int track = kMapTrack);

    bool musicEnable() const { return musicEnable_; }
    bool effectEnable() const { return effectEnable_; }
    /// Restarts or stops the music, and stores the switch.
    void setMusicEnable(bool enable);
    void setEffectEnable(bool enable);
    /// Reads both switches from the system settings.
    void initMusicOrEffect();

    /// Holds the music, and any track that is started meanwhile, until `resume`.
    void pause();
    void resume();

    /// Adds an effect under the name "PET_TYPE", once per name.
    void pushPetEffect(rt::Ptr<rt::Sound> sound, const std::string& petName);
    void playPetSoundEffect(const std::string& petId, const std::string& soundType) const;
    /// Silences the music while a video plays, and restarts it afterwards.
    void playVideoSoundEffect(bool isPlay);

private:
    std::string chosenPath() const;
    void finishFade();
    void startChosenTrack();
    void playFrom(double positionMillis);
    void stopChannel();
    void storeSwitches() const;

    std::vector<rt::Ptr<rt::Sound>> sounds_;
    std::map<std::string, rt::Ptr<rt::Sound>> petSounds_;
    bool musicEnable_ = true;
    bool effectEnable_ = true;

    int chosenTrack_ = kMapTrack;
    std::string startedPath_ = " ";  // equal to no track's path, not even the empty one
    rt::Ptr<rt::Music> music_;
    rt::Ptr<rt::SoundChannel> channel_;
    bool paused_ = false;
    rt::Ptr<rt::Music> heldMusic_;
    double heldPosition_ = 0;
};

}  // namespace app
