/*
 * Plays named movements on a tree of bones. play chooses a movement and its timing, advance and
 * seek move the elapsed time, and showPose works out the pose for that time and hands it to each
 * bone. The time runs through the stretched plays first and then through the fade-out. Bones and
 * their data share one index, which also selects a movement's tracks, so the order of both lists
 * must stay the same.
 */
#include "runtime/armature/Armature.h"

#include <algorithm>
#include <cmath>

#include "runtime/armature/Bone.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

constexpr double kFadeOutSeconds = 0.1;
/// Frame times that add up to a duration fall short of it by rounding.
constexpr double kTimeSlack = 1e-9;

}  // namespace

Armature::Armature(Ptr<const ArmatureData> data) : data_(std::move(data)), display_(make<Joint>()) {
    display_->setName(data_->name);
    bones_.reserve(data_->bones.size());
    // Parents come first in the list, so a parent's bone exists by the time its child asks for the
    // joint to hang in.
    for (const BoneData& bone : data_->bones) {
        bones_.emplace_back(bone, bone.parent ? bones_[*bone.parent].joint() : *display_);
    }
    showPose();
}

Armature::~Armature() = default;

const std::string& Armature::name() const {
    return data_->name;
}

std::string_view Armature::movement() const {
    return movement_ ? movement_->name : std::string_view();
}

std::vector<std::string> Armature::movementNames() const {
    std::vector<std::string> names;
    for (const Movement& movement : data_->movements) names.push_back(movement.name);
    return names;
}

bool Armature::play(std::string_view movement, const Playback& playback) {
    if (disposed_) return false;
    const auto found = std::ranges::find(data_->movements, movement, &Movement::name);
    if (found == data_->movements.end()) {
        reportMissing("movement", fmt::format("{} of {}", movement, name()));
        return false;
    }
    movement_ = &*found;
    elapsed_ = 0;
    duration_ = std::max(0.0, playback.duration.value_or(found->duration));
    fadeIn_ = playback.fadeIn.value_or(found->fadeIn);
    fadeOut_ = playback.fadeOut ? kFadeOutSeconds : 0;
    // A fade-out needs a last play, so it changes the default to one play even for a looping
    // movement. A negative count becomes 0 and loops.
    plays_ = std::max(0, playback.plays.value_or(playback.fadeOut ? 1 : found->plays));
    stopped_ = complete_ = false;
    // The blend starts from the pose shown now, so it must be saved before showPose puts the new
    // movement on.
    for (Bone& bone : bones_) bone.rememberPose();
    showPose();
    return true;
}

// Drops the blend to show the exact pose, and clears completion so that advance can run on and
// complete again. A stopped armature stays stopped.
void Armature::seek(double seconds) {
    if (!movement_) return;
    elapsed_ = std::max(0.0, seconds);
    fadeIn_ = 0;
    complete_ = false;
    showPose();
}

void Armature::advance(double seconds) {
    if (!isPlaying()) return;
    elapsed_ += std::max(0.0, seconds);
    // Two plays of 0.5 s with a fade-out end at 2 * 0.5 + 0.1 = 1.1 s.
    const double end = plays_ * duration_ + fadeOut_;
    complete_ = plays_ != Playback::kLoop && elapsed_ + kTimeSlack >= end;
    if (complete_) {
        // Overshoot is cut off and any blend ended, so the last pose is exact however long the
        // step was.
        elapsed_ = end;
        fadeIn_ = 0;
    }
    showPose();
    if (!complete_) return;
    // A listener may release the last reference, so the armature holds itself until the dispatch
    // returns. No member is used after it, as the listener may also have started another movement.
    const auto alive = pin();
    dispatchEvent(Event(Event::COMPLETE));
}

/// The present moment on the movement's own, unstretched time line.
double Armature::movementTime() const {
    // At the end fmod would wrap round to the first pose, so the end is chosen explicitly, which
    // also avoids dividing by a zero duration. A 1 s movement stretched to 2 s and looping stands
    // at 1 * (1 / 2) = 0.5 s after 3 s.
    const bool ended = duration_ == 0 || (plays_ != Playback::kLoop && elapsed_ >= plays_ * duration_);
    return movement_->duration * (ended ? 1 : std::fmod(elapsed_, duration_) / duration_);
}

void Armature::showPose() {
    const double time = movement_ ? movementTime() : 0;
    // With no fade-in the comparison fails, so there is no division by zero.
    const double blend = elapsed_ < fadeIn_ ? elapsed_ / fadeIn_ : 1;
    const bool fades = fadeOut_ > 0 && plays_ != Playback::kLoop;
    // One play of 0.5 s and a fade of 0.1 s give (0.6 - 0.55) / 0.1 = 0.5 at 0.55 s.
    const double opacity =
        fades ? std::clamp((plays_ * duration_ + fadeOut_ - elapsed_) / fadeOut_, 0.0, 1.0) : 1;
    for (size_t i = 0; i < bones_.size(); ++i) {
        // Starting from rest each time returns channels without a track to their rest value,
        // instead of keeping what an earlier movement left.
        Pose pose = data_->bones[i].rest;
        if (movement_) {
            for (const Track& track : movement_->tracks[i]) pose[track.channel] = track.valueAt(time);
        }
        // Bones below hang inside their parent's joint and fade with it; applying the opacity to
        // them too would fade them twice.
        if (!data_->bones[i].parent) pose[kAlpha] *= opacity;
        bones_[i].show(pose, blend, *data_->pictures);
    }
}

Bone* Armature::findBone(std::string_view name) {
    // dispose empties the bones but keeps the data, so a lookup would find an index with no bone
    // behind it.
    if (disposed_) return nullptr;
    const auto found = std::ranges::find(data_->bones, name, &BoneData::name);
    if (found != data_->bones.end()) return &bones_[found - data_->bones.begin()];
    reportMissing("bone", fmt::format("{} of {}", name, data_->name));
    return nullptr;
}

bool Armature::attach(std::string_view bone, Ptr<Node> node) {
    Bone* found = findBone(bone);
    if (!found) return false;
    found->carry(std::move(node));
    // Carrying may have given the bone a fresh joint that has no pose yet.
    showPose();
    return true;
}

bool Armature::tint(std::string_view bone, std::uint32_t rgb) {
    Bone* found = findBone(bone);
    if (!found) return false;
    for (Bone& each : bones_) {
        // Child bones hang inside the found bone's node, so containment picks out the whole
        // branch.
        if (found->node().contains(&each.node())) each.setTint(rgb);
    }
    // A tint reaches the pictures when a bone is next shown, so a stopped armature would otherwise
    // keep its old colour.
    showPose();
    return true;
}

void Armature::dispose() {
    if (std::exchange(disposed_, true)) return;
    // Dropping listeners or leaving the display tree may release the last reference while this
    // still runs.
    const auto alive = pin();
    movement_ = nullptr;
    removeEventListeners();
    display_->removeFromParent(true);
    display_->removeChildren();
    bones_.clear();
}

}  // namespace rt
