#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {

class Bone;
struct ArmatureData;
struct Movement;

/// How to play a movement; what is left out is the movement's own. For example `{.fadeIn = 0, .plays = 1}`.
struct Playback {
    static constexpr int kLoop = 0;

    std::optional<double> fadeIn;    ///< seconds in which the present pose blends into the movement
    std::optional<double> duration;  ///< seconds that one play is stretched to; 0 jumps to its end
    std::optional<int> plays;        ///< how often, or `kLoop`
    bool fadeOut = false;            ///< fade away after the last play, and only then complete
};

/// A tree of bones with pictures, posed by named movements. It raises `Event::COMPLETE` from `advance` when
/// the last play has ended, and may be released or started again by a listener.
class Armature : public EventDispatcher {
public:
    explicit Armature(Ptr<const ArmatureData> data);
    ~Armature() override;

    const std::string& name() const;
    /// The node to put on the display tree. Its bounds are those of the pictures and nodes that it shows.
    const Ptr<Sprite>& display() const { return display_; }

    /// Starts a movement from its beginning. False, and reported as missing, when there is none of that name.
    bool play(std::string_view movement, const Playback& playback = {});
    /// Holds the present pose until `resume` or `play`.
    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }
    /// Shows the pose at so many seconds into the movement, at once, whether stopped or not.
    void seek(double seconds);
    /// Usually called by the clock. Any number of seconds will do.
    void advance(double seconds);

    /// The movement started last, also once it is complete; empty before the first.
    std::string_view movement() const;
    std::vector<std::string> movementNames() const;
    /// The seconds that one play of the movement takes.
    double totalTime() const { return duration_; }
    bool isPlaying() const { return movement_ && !stopped_ && !complete_; }
    bool isComplete() const { return complete_; }

    /// Lets a bone carry a node, whose position counts from the bone, in place of the one that it carried
    /// before; null takes that one off. False, and reported as missing, when there is no such bone.
    bool attach(std::string_view bone, Ptr<Node> node);

    /// Multiplies the pictures of a bone and of those below it by 0xRRGGBB. Fails as `attach` does.
    bool tint(std::string_view bone, std::uint32_t rgb);

    /// Ends the armature: it drops its listeners, leaves the display tree and the clock, and ignores all
    /// further calls. `display` stays valid, and empty.
    void dispose();
    bool disposed() const { return disposed_; }

private:
    Bone* findBone(std::string_view name);
    double movementTime() const;
    void showPose();

    Ptr<const ArmatureData> data_;
    Ptr<Sprite> display_;
    std::vector<Bone> bones_;
    const Movement* movement_ = nullptr;
    double elapsed_ = 0;
    double duration_ = 0;
    double fadeIn_ = 0;
    double fadeOut_ = 0;
    int plays_ = 1;
    bool stopped_ = false;
    bool complete_ = false;
    bool disposed_ = false;
};

}  // namespace rt
