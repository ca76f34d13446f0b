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
    if (isLive(armature) && !contains(armature.get())) armatures_.push_back(armature);
}

void ArmatureClock::remove(const Armature* armature) {
    const auto found = std::ranges::find(armatures_, armature, &Ptr<Armature>::get);
    if (found != armatures_.end()) found->reset();
}

bool ArmatureClock::contains(const Armature* armature) const {
    const auto found = std::ranges::find(armatures_, armature, &Ptr<Armature>::get);
    return found != armatures_.end() && isLive(*found);
}

int ArmatureClock::size() const {
    return static_cast<int>(std::ranges::count_if(armatures_, isLive));
}

void ArmatureClock::advance(double seconds) {
    for (size_t i = 0, count = armatures_.size(); i < count; ++i) {
        if (const Ptr<Armature> armature = armatures_[i]) armature->advance(seconds);
    }
    std::erase_if(armatures_, std::not_fn(isLive));
}

}  // namespace rt
