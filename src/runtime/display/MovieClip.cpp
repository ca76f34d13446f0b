/*
 * Turns elapsed seconds into a fractional frame position and shows the texture at its whole part.
 */
#include "runtime/display/MovieClip.h"

#include <cmath>

namespace rt {

MovieClip::MovieClip(std::vector<Ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps) {}

void MovieClip::stop() {
    pause();
    seek(0);
}

void MovieClip::advanceTime(double seconds) {
    if (playing_ && seconds * fps_ > 0) seek(position_ + seconds * fps_);
}

void MovieClip::seek(double position) {
    if (frames_.empty()) return;
    // The remainder closes the loop: with 4 frames, position 5.5 becomes 1.5, which shows frame 1.
    position_ = std::fmod(position, static_cast<double>(frames_.size()));
    setTexture(frames_[currentFrame()]);
}

}  // namespace rt
