#pragma once

#include "runtime/core/Files.h"

namespace rt {

/// Whatever makes the noise, handed in with `provide`: any number of effects and one music stream.
/// The game uses `Sound` and `Music` instead.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void playEffect(const Path& file) = 0;

    /// False when the file is no music that can be played.
    virtual bool canStream(const Path& file) = 0;
    /// Replaces the music. Each repeat starts from the beginning of the file.
    virtual void startMusic(const Path& file, double positionMillis, int playCount) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;
    /// Milliseconds from the beginning of the file.
    virtual double musicPosition() = 0;
};

}  // namespace rt
