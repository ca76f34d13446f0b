/*
 * Keeps the child list and each child's `parent_` in step, and tells subtrees when they join or
 * leave the stage. Insertion links the child before it announces; removal announces while the
 * child is still linked. Event handlers run in the middle of both and may change the tree, so the
 * code pins this container, walks copies and checks `parent_` again afterwards. Drawing goes
 * through the list forwards and hit testing backwards.
 */
#include "runtime/display/Container.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/display/Painter.h"

namespace rt {

Container::~Container() {
    // Children may outlive the container when others hold them, and must not keep a dangling
    // parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Container::insertChild(const Ptr<Node>& child, int index) {
    if (!child) return;
    if (child->contains(this)) return logLine("a node cannot be put inside itself");
    // Only the order changes, so no stage events are sent.
    if (child->parent_ == this) return setChildIndex(child.get(), index);

    const auto alive = pin();
    // A detach handler may put the child somewhere else again.
    while (child->parent_) child->removeFromParent();
    // The index is clamped here, after the handlers, which may have changed the number of
    // children.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    if (attached_) announce(*child, true);
}

Ptr<Node> Container::removeChild(const Node* child, bool disposeToo) {
    return removeChildAt(getChildIndex(child), disposeToo);
}

Ptr<Node> Container::removeChildAt(int index, bool disposeToo) {
    Ptr<Node> child = getChildAt(index);
    // Also the way out for a node that is not a child, whose index is -1.
    if (!child) return nullptr;
    const auto alive = pin();
    announce(*child, false);
    // False when a handler has already taken the child away; it is then left where it is now.
    if (child->parent_ == this) {
        // A handler may have moved it within this container.
        const bool inPlace = index < numChildren() && children_[index] == child;
        children_.erase(inPlace ? children_.begin() + index : std::ranges::find(children_, child));
        child->parent_ = nullptr;
    }
    if (disposeToo) child->dispose();
    return child;
}

void Container::removeChildren(bool disposeToo) {
    const auto alive = pin();
    // Only the children present at the start are removed; one that a handler adds stays.
    const std::vector<Ptr<Node>> removed = children_;
    // The last first, so that no removal moves the children after it: a board of many pieces is cleared in
    // time linear in its size.
    for (auto child = removed.rbegin(); child != removed.rend(); ++child) {
        if ((*child)->parent_ != this) continue;
        // Searched from the back, where the child normally is, so it is found at the first step.
        const auto found = std::ranges::find(children_.rbegin(), children_.rend(), *child);
        removeChildAt(static_cast<int>(children_.rend() - found) - 1, disposeToo);
    }
}

/// Tells a subtree that it has joined or is leaving the stage. Handlers may change the tree, so each node's
/// own flag decides whether it has yet to hear.
void Container::announce(Node& node, bool attached) {
    if (node.attached_ == attached) return;
    // Set before the event, so that a handler that leads back here does not announce the same
    // state twice.
    node.attached_ = attached;
    node.dispatchEvent(Event(attached ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE));
    Container* container = node.asContainer();
    if (!container) return;
    for (const auto& child : std::vector(container->children_)) {
        // Skips a child that has been moved away, and stops telling the rest once a handler has
        // reversed this node's state.
        if (child->parent_ == container && node.attached_ == attached) announce(*child, attached);
    }
}

Ptr<Node> Container::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

Ptr<Node> Container::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name);
    return found == children_.end() ? nullptr : *found;
}

int Container::getChildIndex(const Node* child) const {
    const auto found = std::ranges::find(children_, child, [](const auto& node) { return node.get(); });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Container::setChildIndex(const Node* child, int index) {
    Ptr<Node> moved = getChildAt(getChildIndex(child));
    if (!moved) return;
    // `moved` keeps the node alive between the two steps. With a, b, c and index 3 for a, the
    // clamp after the erase gives 2: b, c, a.
    std::erase(children_, moved);
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

void Container::dispose() {
    const auto alive = pin();
    for (const auto& child : std::vector(children_)) child->dispose();
    Node::dispose();
}

Node* Container::hitTest(Point local) {
    if (!visible() || !touchable() || (clipRect_ && !clipRect_->contains(local))) return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        // A child whose matrix has no inverse, such as one scaled to 0, cannot be hit.
        const auto back = (*child)->matrix().inverted();
        if (Node* hit = back ? (*child)->hitTest(back->apply(local)) : nullptr) return hit;
    }
    return nullptr;
}

Rect Container::boundsUnder(const Matrix& transform) const {
    // Optional rather than an empty rectangle, which would draw the origin into the union.
    std::optional<Rect> all;
    for (const auto& child : children_) {
        // The child gets the whole transform, so its bounds are taken once and not as a box around
        // a box.
        const Rect one = child->boundsUnder(child->matrix().then(transform));
        all = all ? all->united(one) : one;
    }
    if (!all) return transform.apply(Rect{});
    return clipRect_ ? all->intersected(transform.apply(*clipRect_)) : *all;
}

void Container::paint(Painter& painter, const PaintState& state) const {
    // The clip goes into a copy, so the caller's state stays unclipped for what it draws next.
    PaintState inner = state;
    if (clipRect_) inner.clipTo(*clipRect_);
    for (const auto& child : children_) child->render(painter, inner);
}

}  // namespace rt
