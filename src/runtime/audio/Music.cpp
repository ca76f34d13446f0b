/*
 * Shares the output's single stream among channels. A scoped weak reference names the channel that
 * holds it, and a channel touches the running stream only while that reference is its own.
 */
#include "runtime/audio/Music.h"

#include <algorithm>

#include "runtime/audio/AudioOutput.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"

namespace rt {
namespace {

/// The channel that has the output's one stream.
struct OnAir {
    Weak<SoundChannel> channel;
};

}  // namespace

SoundChannel::SoundChannel(const Path& file, double positionMillis, int playCount) {
    auto& onAir = scoped<OnAir>();
    // The old channel must stop first: it reads its final position from the output, which the new
    // stream would reset.
    if (onAir.channel) onAir.channel->stop();
    onAir.channel = this;
    service<AudioOutput>().setMusicVolume(volume_);
    service<AudioOutput>().startMusic(file, positionMillis, playCount);
}

bool SoundChannel::playing() const {
    return scoped<OnAir>().channel.get() == this;
}

void SoundChannel::stop() {
    if (!playing()) return;
    // Read before the reference is cleared, as `position` then answers with `stoppedAt_`.
    stoppedAt_ = position();
    scoped<OnAir>().channel = {};
    service<AudioOutput>().stopMusic();
}

double SoundChannel::position() const {
    return playing() ? service<AudioOutput>().musicPosition() : stoppedAt_;
}

void SoundChannel::setVolume(double volume) {
    // Kept even when stopped, but then not passed on, as another channel may be playing.
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (playing()) service<AudioOutput>().setMusicVolume(volume_);
}

Music::Music(const Path& relative, const Object* owner, Callback onError) : file_(applicationPath(relative)) {
    if (!service<AudioOutput>().canStream(file_)) post(owner, std::move(onError));
}

Ptr<SoundChannel> Music::play(double positionMillis, int playCount) const {
    return make<SoundChannel>(file_, positionMillis, playCount);
}

}  // namespace rt
