#pragma once

namespace rt {

/// The device's background-audio service and its playback mode, handed in with `provide`.
class BackgroundAudio {
public:
    virtual ~BackgroundAudio() = default;

    virtual void init() = 0;
    /// The game's sound mixes with that of other programs instead of silencing them.
    virtual void setAmbientMode() = 0;
};

}  // namespace rt
