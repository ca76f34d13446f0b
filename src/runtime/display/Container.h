#pragma once

#include <vector>

#include "runtime/display/Node.h"

namespace rt {

/// A node that holds others, the last on top. Its bounds are those of its children, hidden ones included.
class Container : public Node {
public:
    ~Container() override;

    /// Puts a node on top, taking it from its former parent or raising it. Null is ignored. Returns the node.
    template <class T>
    Ptr<T> addChild(Ptr<T> child) {
        insertChild(child, numChildren());
        return child;
    }
    /// As `addChild`, at an index that is clamped to the list.
    template <class T>
    Ptr<T> addChildAt(Ptr<T> child, int index) {
        insertChild(child, index);
        return child;
    }
    /// Makes a node and puts it on top.
    template <class T, class... Args>
    Ptr<T> add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Returns the child, or null when it is not one.
    Ptr<Node> removeChild(const Node* child, bool disposeToo = false);
    Ptr<Node> removeChild(const Ptr<Node>& child, bool disposeToo = false) {
        return removeChild(child.get(), disposeToo);
    }
    Ptr<Node> removeChildAt(int index, bool disposeToo = false);
    void removeChildren(bool disposeToo = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Copy the list before changing the container while walking it.
    const std::vector<Ptr<Node>>& children() const { return children_; }
    /// Null outside the list.
    Ptr<Node> getChildAt(int index) const;
    Ptr<Node> getChildByName(std::string_view name) const;
    /// -1 for a node that is not a child.
    int getChildIndex(const Node* child) const;
    void setChildIndex(const Node* child, int index);

    /// In the container's own space: limits what is drawn, what is hit and the bounds.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> rect) { clipRect_ = rect; }

    void dispose() override;
    Node* hitTest(Point local) override;
    Rect boundsUnder(const Matrix& transform) const override;
    void paint(Painter& painter, const PaintState& state) const override;

private:
    Container* asContainer() override { return this; }
    void insertChild(const Ptr<Node>& child, int index);
    static void announce(Node& node, bool attached);

    std::vector<Ptr<Node>> children_;
    std::optional<Rect> clipRect_;
};

}  // namespace rt
