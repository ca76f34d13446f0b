#pragma once

#include "runtime/armature/ArmatureData.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace rt {

/// A container of bones. Those that show nothing do not count for its bounds.
class Joint : public Sprite {
public:
    Rect boundsUnder(const Matrix& transform) const override;
};

/// The display side of one bone. Most are a bare image; one that carries others gets a joint around it.
class Bone {
public:
    Bone(const BoneData& data, Container& parent);

    Node& node() { return joint_ ? static_cast<Node&>(*joint_) : *image_; }
    Container& joint();
    void carry(Ptr<Node> node);
    void setTint(std::uint32_t rgb) { tint_ = rgb; }

    /// Makes the present pose the one that `show` blends from.
    void rememberPose() { from_ = shown_; }
    /// Shows the pose that lies `blend` of the way to `pose`.
    void show(const Pose& pose, double blend, const std::vector<BonePicture>& pictures);

private:
    Ptr<Image> image_;
    Ptr<Joint> joint_;
    Weak<Node> carried_;
    Pose shown_;
    Pose from_;
    std::uint32_t tint_ = 0xFFFFFF;
};

}  // namespace rt
