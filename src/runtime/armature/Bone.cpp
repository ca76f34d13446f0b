/*
 * Puts poses on the display tree. A bone starts as a bare image, and gets a joint around that
 * image once a child bone or a carried node needs a place to hang. From then on the joint takes
 * the position, scale, rotation and alpha, while texture and colour stay with the image. Each show
 * blends from the remembered pose and then writes the result to the nodes.
 */
#include "runtime/armature/Bone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

std::uint32_t colorOf(const Pose& pose, std::uint32_t tint) {
    const auto byte = [&](Channel channel, int shift) {
        // Clamping keeps a channel within its byte; a larger value would spill into the next
        // colour. A red of 127.5 with a tint byte of 0x80 gives 0.5 * 128 = 64.
        const double share = std::clamp(pose[channel] / 255, 0.0, 1.0);
        return static_cast<std::uint32_t>(std::lround(share * (tint >> shift & 0xFF))) << shift;
    };
    return byte(kRed, 16) | byte(kGreen, 8) | byte(kBlue, 0);
}

}  // namespace

Rect Joint::boundsUnder(const Matrix& transform) const {
    std::optional<Rect> all;
    for (const Ptr<Node>& child : children()) {
        const Rect bounds = child->boundsUnder(child->matrix().then(transform));
        // Empty children are skipped, as a bone without a picture would otherwise stretch the
        // bounds to its position. If nothing is left, the result is an empty rectangle put through
        // the transform.
        if (!bounds.empty()) all = all ? all->united(bounds) : bounds;
    }
    return all.value_or(transform.apply(Rect{}));
}

Bone::Bone(const BoneData& data, Container& parent)
    : image_(parent.add<Image>(nullptr)), shown_(data.rest), from_(data.rest) {
    image_->setSize(0, 0);
    if (data.additive) image_->setBlendMode(BlendMode::Add);
}

Container& Bone::joint() {
    if (joint_) return *joint_;
    joint_ = make<Joint>();
    // The joint takes the image's place among its siblings, which keeps the drawing order. The
    // index has to be read before the image moves into the joint.
    if (Container* parent = image_->parent()) parent->addChildAt(joint_, parent->getChildIndex(image_.get()));
    joint_->addChild(image_);
    // The pose now belongs to the joint; left on the image as well, it would apply twice.
    image_->setPosition(0, 0);
    image_->setScale(1);
    image_->setRotation(0);
    image_->setAlpha(1);
    return *joint_;
}

void Bone::carry(Ptr<Node> node) {
    joint().removeChild(carried_.get());
    carried_ = joint().addChild(std::move(node));
}

void Bone::show(const Pose& pose, double blend, const std::vector<BonePicture>& pictures) {
    shown_ = pose;
    if (blend < 1) {
        // Channels before kPicture are blended: from 0 to 40 at 0.25 gives 10. A picture index has
        // no values in between, so the new picture shows at once.
        for (size_t i = 0; i < kPicture; ++i) shown_[i] = std::lerp(from_[i], pose[i], blend);
    }
    Node& node = this->node();
    node.setPosition(shown_[kX], shown_[kY]);
    node.setScaleX(shown_[kScale] * shown_[kScaleX]);
    node.setScaleY(shown_[kScale] * shown_[kScaleY]);
    // Poses hold degrees and nodes take radians: 90 becomes pi / 2.
    node.setRotation(shown_[kRotation] * std::numbers::pi / 180);
    node.setAlpha(shown_[kAlpha]);

    const auto& [texture, pivot] = pictures[static_cast<size_t>(pose[kPicture])];
    // Size and pivot belong to the picture, so they change along with the texture. Entry 0 has
    // none and shrinks the image to nothing.
    if (texture != image_->texture()) {
        image_->setTexture(texture);
        image_->setSize(texture ? texture->width() : 0, texture ? texture->height() : 0);
        image_->setPivot(pivot.x, pivot.y);
    }
    image_->setColor(colorOf(shown_, tint_));
    image_->setVisible(texture && shown_[kAlpha] > 0);
}

}  // namespace rt
