#pragma once

#include <vector>

#include "runtime/display/Image.h"

namespace rt {

/// An image that loops through textures as its owner advances it.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Ptr<Texture>> frames, double fps = 12);

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    /// Pauses on the first frame.
    void stop();
    bool isPlaying() const { return playing_; }
    int currentFrame() const { return static_cast<int>(position_); }
    void advanceTime(double seconds);

private:
    void seek(double position);

    std::vector<Ptr<Texture>> frames_;
    double fps_;
    double position_ = 0;
    bool playing_ = true;
};

}  // namespace rt
