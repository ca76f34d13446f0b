/*
 * Plays effects and one piece of music through SDL_mixer. Effects are loaded at their first use
 * and kept until the end, while music is loaded anew at each start. If the device did not open,
 * playing does nothing and only the existence of files is still checked.
 */
#include "runtime/sdl/MixerOutput.h"

#include <SDL.h>

#include <cmath>

#include "runtime/core/Log.h"

namespace rt {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kAllVoices = -1;
constexpr int kEndless = -1;
/// More plays than anybody will sit through.
constexpr int kAsGoodAsEndless = 10'000;

}  // namespace

MixerOutput::MixerOutput() {
    // The two steps are remembered apart, so that the destructor undoes just those that succeeded.
    initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = initialised_ && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
    if (open_) {
        Mix_AllocateChannels(kVoices);
    } else {
        log("[Audio] no sound device, playing silently: {}", SDL_GetError());
    }
}

MixerOutput::~MixerOutput() {
    // Chunks and music must be freed before the mixer that plays them is closed.
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::playEffect(const Path& file) {
    if (!open_) return;
    // A file that fails to load keeps a null entry, so it is logged once and then passed over in
    // silence.
    const auto [effect, isNew] = effects_.try_emplace(file);
    if (isNew) {
        effect->second.reset(Mix_LoadWAV(file.c_str()));
        if (!effect->second) log("[Audio] cannot play {}: {}", file.string(), Mix_GetError());
    }
    if (!effect->second) return;
    // With every voice busy, the effect that has sounded longest is missed least.
    const int idle = Mix_GroupAvailable(kAllVoices);
    Mix_PlayChannel(idle >= 0 ? idle : Mix_GroupOldest(kAllVoices), effect->second.get(), 0);
}

bool MixerOutput::canStream(const Path& file) {
    return open_ ? std::unique_ptr<Mix_Music, Free>(Mix_LoadMUS(file.c_str())) != nullptr : fileExists(file);
}

void MixerOutput::startMusic(const Path& file, double positionMillis, int playCount) {
    stopMusic();
    // stopMusic has emptied music_, so without a device it is null and the next line returns.
    if (open_) music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_) return;
    const int plays = playCount >= kAsGoodAsEndless ? kEndless : playCount;
    // Starting at a position fails for formats that cannot seek, and the music then starts from
    // its beginning.
    if (Mix_FadeInMusicPos(music_.get(), plays, 0, positionMillis / 1000) != 0)
        Mix_PlayMusic(music_.get(), plays);
}

void MixerOutput::stopMusic() {
    music_.reset();
}

void MixerOutput::setMusicVolume(double volume) {
    // The volume runs from 0 to 1: with the mixer's maximum of 128, 0.5 becomes 64.
    if (open_) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

double MixerOutput::musicPosition() {
    // The mixer answers -1 where it cannot tell the position, which is reported as 0.
    return music_ ? std::max(0.0, Mix_GetMusicPosition(music_.get())) * 1000 : 0;
}

}  // namespace rt
