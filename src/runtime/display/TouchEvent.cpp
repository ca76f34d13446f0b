/*
 * Decides whether a touch belongs to a node and whether it was released near enough to it.
 */
#include "runtime/display/TouchEvent.h"

#include <algorithm>

namespace rt {

bool Touch::isTouching(const Node* node) const {
    if (!node) return false;
    // The chain keeps a former ancestor touched after the target has been taken out of it.
    return node->contains(target.get()) ||
           std::ranges::any_of(chain, [node](const auto& link) { return link.get() == node; });
}

bool Touch::reaches(const Node* node, double reach) const {
    if (!node || !node->stage()) return false;
    // All four edges of the reach count as on it.
    const Rect area = node->getBounds(nullptr).inflated(reach);
    // With bounds from x 100 to 200 and a reach of 50, x 50 and x 250 both still count.
    return global.x >= area.x && global.x <= area.right() && global.y >= area.y && global.y <= area.bottom();
}

const Touch* TouchEvent::getTouch(const Node* node, std::optional<TouchPhase> phase) const {
    return (!phase || touch_.phase == *phase) && touch_.isTouching(node) ? &touch_ : nullptr;
}

bool TouchEvent::endedOn(const Node* node) const {
    return getTouch(node, TouchPhase::Ended) && touch_.reaches(node, Touch::kReach);
}

}  // namespace rt
