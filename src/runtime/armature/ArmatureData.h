#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Texture.h"
#include "runtime/tween/Ease.h"

namespace rt {

/// What a movement can change about a bone. `kPicture` is an index into the package's pictures.
enum Channel {
    kX,
    kY,
    kScale,
    kScaleX,
    kScaleY,
    kRotation,
    kAlpha,
    kRed,
    kGreen,
    kBlue,
    kPicture,
    kChannels
};
using Pose = std::array<double, kChannels>;

/// The course of one channel through a movement.
struct Track {
    struct Key {
        double time;
        double value;
        Ease ease;  ///< of the way from the key before; null holds that one's value
    };

    double valueAt(double time) const;

    Channel channel;
    std::vector<Key> keys;  ///< at least one, in order of time
};

struct Movement {
    std::string name;
    double duration = 0;
    double fadeIn = 0;
    int plays = 1;
    std::vector<std::vector<Track>> tracks;  ///< by bone
};

struct BoneData {
    std::string name;
    std::optional<size_t> parent;  ///< always an earlier bone
    bool additive = false;
    Pose rest{};
};

struct BonePicture {
    Ptr<Texture> texture;
    Point pivot;
};

/// What all armatures of one name share.
struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<Movement> movements;
    Ptr<const std::vector<BonePicture>> pictures;  ///< the first has no texture and stands for none
};

}  // namespace rt
