/*
 * Declares the sound output built on SDL_mixer, which owns its loaded effects and the current
 * music and records how far the device could be opened.
 */
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "runtime/audio/AudioOutput.h"

namespace rt {

/// The sound card. Without one, everything is accepted and nothing is heard.
class MixerOutput : public AudioOutput {
public:
    MixerOutput();
    ~MixerOutput() override;

    bool hasDevice() const { return open_; }

    void playEffect(const Path& file) override;
    bool canStream(const Path& file) override;
    void startMusic(const Path& file, double positionMillis, int playCount) override;
    void stopMusic() override;
    void setMusicVolume(double volume) override;
    double musicPosition() override;

private:
    // One deleter serves both kinds of handle, the overload being chosen by the pointer's type.
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    bool initialised_ = false;
    // Implies initialised_. Calls that need the mixer test this flag first.
    bool open_ = false;
    // A null value marks a file that could not be loaded.
    std::map<Path, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::unique_ptr<Mix_Music, Free> music_;
};

}  // namespace rt
