/*
 * Steps a list of armatures that may change while it is being stepped. Slots keep their positions
 * during a step: removal empties one, addition appends one, and the sweep at the end closes the
 * gaps. The map from armature to slot must match the list after every change.
 */
#include "runtime/armature/ArmatureClock.h"

#include <algorithm>

#include "runtime/armature/Armature.h"

namespace rt {
namespace {

bool isLive(const Ptr<Armature>& armature) {
    return armature && !armature->disposed();
}

}  // namespace

void ArmatureClock::add(const Ptr<Armature>& armature) {
    // One that is listed already is this very armature, so it is live too.
    if (isLive(armature) && places_.emplace(armature.get(), armatures_.size()).second)
        armatures_.push_back(armature);
}

void ArmatureClock::remove(const Armature* armature) {
    if (const auto found = places_.find(armature); found != places_.end()) {
        // The slot is emptied, not erased, so that the other indices and a running step stay
        // right.
        armatures_[found->second].reset();
        places_.erase(found);
    }
}

bool ArmatureClock::contains(const Armature* armature) const {
    const auto found = places_.find(armature);
    // An armature disposed since the last sweep is still listed but no longer counts.
    return found != places_.end() && isLive(armatures_[found->second]);
}

int ArmatureClock::size() const {
    return static_cast<int>(std::ranges::count_if(armatures_, isLive));
}

void ArmatureClock::advance(double seconds) {
    // The count is fixed beforehand, which leaves out armatures added during the step. The copied
    // pointer keeps an armature alive even if it removes itself from the clock.
    for (size_t i = 0, count = armatures_.size(); i < count; ++i) {
        if (const Ptr<Armature> armature = armatures_[i]) armature->advance(seconds);
    }
    // Erasing shifts the later slots, so their recorded places have to be rebuilt.
    if (std::erase_if(armatures_, std::not_fn(isLive)) > 0) reindex();
}

void ArmatureClock::reindex() {
    places_.clear();
    for (std::size_t i = 0; i < armatures_.size(); ++i) places_.emplace(armatures_[i].get(), i);
}

}  // namespace rt
