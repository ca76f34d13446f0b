/*
 * Plays effects by index and one music track at a time, under two switches kept in the system
 * settings. A request for music records the chosen track, fades the old channel out and then loads
 * the new one. Starts and restarts run through `playFrom`, which obeys the switch and the pause.
 * `channel_` is null while no music plays, whereas `music_` keeps the loaded track for a restart.
 * Effects stay silent until `setISound` has fetched them.
 */
#include "app/sound/SoundManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/save/DataConstValue.h"
#include "data/save/Storage.h"
#include "foundation/RscUrlManager.h"
#include "runtime/audio/Music.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/device/BackgroundAudio.h"
#include "runtime/tween/Tween.h"
#include "toolkit/factory/ISound.h"

namespace app {
namespace {

/// In the order of `SoundManager::Effect`.
constexpr auto kEffectNames = std::to_array<std::string_view>({"Click",
                                                               "FTUEDialog",
                                                               "HeartFull",
                                                               "Tip",
                                                               "Step",
                                                               "BlockClear",
                                                               "Error",
                                                               "IngameCantClean",
                                                               "BaoZan",
                                                               "FreeReady",
                                                               "ItemDrillUse",
                                                               "GunUse",
                                                               "ItemExplosiveUse",
                                                               "Reminder",
                                                               "IngameLose",
                                                               "IngameWarnning",
                                                               "IngameWin",
                                                               "OutgameLose",
                                                               "OutgameStart",
                                                               "OutgameWin",
                                                               "BlockEaten",
                                                               "BlockCageOpen",
                                                               "BlockIceOpen",
                                                               "BlockChestOpen",
                                                               "ItemMissleUse",
                                                               "ItemSpiderUse",
                                                               "ItemBottleUse"});
// Guards the count only: two swapped names still compile and play the wrong effects.
static_assert(kEffectNames.size() == SoundManager::kEffectCount);

constexpr double kFadeSeconds = 1;
constexpr int kEndlessly = std::numeric_limits<int>::max();

/// The stored codes of the two switches.
enum MusicState { kBothOn = 1, kBothOff, kMusicOnly, kEffectsOnly };

}  // namespace

SoundManager::SoundManager() {
    initMusicOrEffect();
    rt::service<rt::BackgroundAudio>().setAmbientMode();
}

SoundManager& SoundManager::getInstance() {
    return rt::scoped<SoundManager>();
}

void SoundManager::setISound(toolkit::ISound& factory) {
    if (!sounds_.empty()) return;
    // The position in `sounds_` is the effect's number, so a null result is stored too, and
    // skipped when played.
    for (const std::string_view name : kEffectNames) sounds_.push_back(factory.getSound(name));
}

void SoundManager::playSoundEffect(int effect) const {
    if (!effectEnable_ || effect < 0 || effect >= std::ssize(sounds_)) return;
    if (const auto& sound = sounds_[static_cast<std::size_t>(effect)]) sound->play();
}

void SoundManager::playBackgroundMusic(int track) {
    chosenTrack_ = track;
    // `chosenTrack_` is already set, so the choice counts even when this returns during a fade:
    // the fade ends by starting whatever track is chosen then. From map to level and back within
    // the second, the map starts again from 0.
    if (chosenPath() == startedPath_) return;
    // Without a channel there is nothing to fade, as with the first track, with the music off or
    // while paused.
    if (!channel_) return startChosenTrack();
    // Whatever else touches the channel meanwhile calls `finishFade` first.
    rt::tween(channel_, kFadeSeconds)
        .property(
            "volume", [channel = channel_.get()] { return channel->volume(); },
            [channel = channel_.get()](double volume) { channel->setVolume(volume); }, 0)
        .onComplete(this, [this] { startChosenTrack(); });
}

void SoundManager::setMusicEnable(bool enable) {
    musicEnable_ = enable;
    if (!music_) return;
    // Comes before `playFrom`, since a fade still running would end in `startChosenTrack` and
    // start the music over.
    finishFade();
    heldMusic_.reset();
    playFrom(0);
    storeSwitches();
}

void SoundManager::setEffectEnable(bool enable) {
    effectEnable_ = enable;
    storeSwitches();
}

void SoundManager::initMusicOrEffect() {
    const int state = data::Storage::getSystemData().musicState;
    // Codes other than 2, 3 and 4 turn both on; 3 keeps the music and silences the effects.
    musicEnable_ = state != kBothOff && state != kEffectsOnly;
    effectEnable_ = state != kBothOff && state != kMusicOnly;
}

void SoundManager::pause() {
    // Set first, so that `playFrom` stops the channel and keeps track and position instead of
    // playing on. Paused at 42,000 ms, the music resumes there; a second `pause` finds no channel
    // and leaves the held position alone.
    paused_ = true;
    finishFade();
    if (channel_) playFrom(channel_->position());
}

void SoundManager::resume() {
    paused_ = false;
    const auto held = std::exchange(heldMusic_, nullptr);
    // A held track that is no longer the loaded one is dropped. `paused_` has to be false by now,
    // or the track would only be held again.
    if (held && held == music_) playFrom(heldPosition_);
}

void SoundManager::pushPetEffect(rt::Ptr<rt::Sound> sound, const std::string& petName) {
    if (sound) petSounds_.emplace(petName, std::move(sound));
}

void SoundManager::playPetSoundEffect(const std::string& petId, const std::string& soundType) const {
    const auto found = petSounds_.find(petId + "_" + soundType);
    if (effectEnable_ && found != petSounds_.end()) found->second->play();
}

// `startedPath_` stays set during the video, so asking for the same track then starts nothing.
// Afterwards the track starts from 0, unless the switch or a pause forbids it.
void SoundManager::playVideoSoundEffect(bool isPlay) {
    finishFade();
    if (isPlay) {
        stopChannel();
    } else if (music_) {
        playFrom(0);
    }
}

std::string SoundManager::chosenPath() const {
    if (chosenTrack_ != kMapTrack && chosenTrack_ != kLevelTrack) return {};
    return foundation::RscUrlManager::getMusicURL(chosenTrack_ == kMapTrack ? "bg_map" : "bg_game");
}

void SoundManager::finishFade() {
    if (channel_) rt::killTweensOf(channel_, true);
}

void SoundManager::startChosenTrack() {
    startedPath_ = chosenPath();
    // The error handler owns a copy of the path, since `startedPath_` may name another track by
    // the time it runs.
    music_ = rt::make<rt::Music>(startedPath_, this,
                                 [path = startedPath_] { rt::log("[SoundManager]-error- {}", path); });
    playFrom(0);
}

// The one place where music starts: while paused, the track is only held.
void SoundManager::playFrom(double positionMillis) {
    // Stopping first keeps two tracks from sounding at once, and is all that happens with the
    // music off. Callers make sure that `music_` is set.
    stopChannel();
    if (!musicEnable_) return;
    if (paused_) {
        heldMusic_ = music_;
        heldPosition_ = positionMillis;
    } else {
        channel_ = music_->play(positionMillis, kEndlessly);
    }
}

void SoundManager::stopChannel() {
    if (const auto channel = std::exchange(channel_, nullptr)) channel->stop();
}

void SoundManager::storeSwitches() const {
    // Music off with effects on is stored as 4, which `initMusicOrEffect` reads back as the same
    // pair.
    const MusicState withMusic = effectEnable_ ? kBothOn : kMusicOnly;
    const MusicState withoutMusic = effectEnable_ ? kEffectsOnly : kBothOff;
    data::Storage::saveSystemData(data::DataConstValue::SYSTEM_MUSIC,
                                  musicEnable_ ? withMusic : withoutMusic);
}

}  // namespace app
