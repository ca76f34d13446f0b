/*
 * Reads a track at a given time by easing between the keys on either side, and holds the first or
 * last value outside them.
 */
#include "runtime/armature/ArmatureData.h"

#include <algorithm>

namespace rt {

double Track::valueAt(double time) const {
    // A key exactly at `time` counts as passed. With a linear ease, keys of 10 at 0 s and 20 at 1
    // s give 12.5 at 0.25 s.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end() || !next->ease) return last.value;
    return last.value +
           (next->value - last.value) * next->ease((time - last.time) / (next->time - last.time));
}

}  // namespace rt
