#include "runtime/display/TouchEvent.h"

#include <algorithm>

namespace rt {

bool Touch::isTouching(const Node* node) const {
    if (!node) return false;
    return node->contains(target.get()) ||
           std::ranges::any_of(chain, [node](const auto& link) { return link.get() == node; });
}

const Touch* TouchEvent::getTouch(const Node* node, std::optional<TouchPhase> phase) const {
    return (!phase || touch_.phase == *phase) && touch_.isTouching(node) ? &touch_ : nullptr;
}

}  // namespace rt
