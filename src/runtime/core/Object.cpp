#include "runtime/core/Object.h"

namespace rt {
namespace {

/// True for a shared object whose last share is gone, which is so while its destructors run.
bool isDying(const Object& object) {
    const std::weak_ptr<const Object> self = object.weak_from_this();
    return self.expired() && std::weak_ptr<const Object>().owner_before(self);
}

}  // namespace

Object::~Object() {
    if (anchor_) *anchor_ = nullptr;
}

Watch::Watch(const Object* object) {
    if (!object) return;
    if (!object->anchor_) object->anchor_ = std::make_shared<const Object*>(object);
    anchor_ = object->anchor_;
}

const Object* Watch::object() const {
    const Object* object = anchor_ ? *anchor_ : nullptr;
    return object && !isDying(*object) ? object : nullptr;
}

}  // namespace rt
