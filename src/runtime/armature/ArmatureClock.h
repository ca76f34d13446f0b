#pragma once

#include <unordered_map>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/core/Scope.h"

namespace rt {

class Armature;

/// Advances armatures, shown or not, and keeps them alive until they are removed or disposed.
class ArmatureClock {
public:
    static ArmatureClock& getInstance() { return scoped<ArmatureClock>(); }

    /// Null, and one that is on the clock already, are ignored.
    void add(const Ptr<Armature>& armature);
    void remove(const Armature* armature);
    bool contains(const Armature* armature) const;
    int size() const;

    /// An armature added meanwhile waits for the next step.
    void advance(double seconds);

private:
    void reindex();

    std::vector<Ptr<Armature>> armatures_;  // removal leaves a null until the step has ended
    /// Where each armature of the list stands, so that a board of many pieces is put on the clock in time
    /// linear in its size.
    std::unordered_map<const Armature*, std::size_t> places_;
};

}  // namespace rt
