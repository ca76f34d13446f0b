#pragma once

#include "runtime/core/Files.h"
#include "runtime/core/Object.h"

namespace rt {

/// One playback of a `Music`. It plays on when it is let go of, until other music replaces it.
class SoundChannel : public Object {
public:
    SoundChannel(const Path& file, double positionMillis, int playCount);

    void stop();
    bool playing() const;
    /// Milliseconds from the beginning of the track; once stopped, where it stopped.
    double position() const;

    /// 0 to 1; a new channel starts at 1.
    double volume() const { return volume_; }
    void setVolume(double volume);

private:
    double volume_ = 1;
    double stoppedAt_ = 0;
};

/// A streamed track. One plays at a time.
class Music : public Object {
public:
    /// Opens a file of the application folder. When it cannot be played, `onError` is called between frames.
    Music(const Path& relative, const Object* owner, Callback onError);

    /// The channel of a track that could not be opened is silent.
    Ptr<SoundChannel> play(double positionMillis = 0, int playCount = 1) const;

private:
    Path file_;
};

}  // namespace rt
