#pragma once

#include <optional>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace rt {

class Container;
class Filter;
class Painter;
class Stage;
struct FilterCache;
struct PaintState;

enum class BlendMode { Inherit, Normal, Add };

/// Anything in a display tree. Nodes are shared: make them with `rt::make`.
class Node : public EventDispatcher {
public:
    double x() const { return x_; }
    double y() const { return y_; }
    Point position() const { return {x_, y_}; }
    virtual void setX(double x) { x_ = x; }
    virtual void setY(double y) { y_ = y; }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { scaleX_ = scale; }
    void setScaleY(double scale) { scaleY_ = scale; }
    void setScale(double scale) { scaleX_ = scaleY_ = scale; }

    /// In radians, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double radians) { rotation_ = radians; }

    /// The node's own point that stands at its position, and about which it scales and turns.
    Point pivot() const { return pivot_; }
    void setPivot(double x, double y) { pivot_ = {x, y}; }
    /// Puts the pivot in the middle of the node's present bounds.
    void centerPivot() { pivot_ = getBounds(this).center(); }

    double alpha() const { return alpha_; }
    /// Kept within 0 to 1.
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// An untouchable node and its descendants let touches through.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    const Ptr<Filter>& filter() const { return filter_; }
    void setFilter(Ptr<Filter> filter);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The size of the bounds in the parent's space. Setting it changes the scale.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    /// The bounds in the parent's space.
    Rect bounds() const { return boundsUnder(matrix()); }
    /// The bounds in the space of any node; null stands for the screen.
    Rect getBounds(const Node* space) const;

    /// From this node's space to its parent's.
    Matrix matrix() const;
    /// From this node's space to another's; null stands for the screen.
    Matrix matrixTo(const Node* space) const;
    Point localToGlobal(Point local) const { return matrixTo(nullptr).apply(local); }
    Point globalToLocal(Point global) const;

    Container* parent() const { return parent_; }
    /// The stage that shows this node, or null.
    Stage* stage() const;
    /// True for the node itself and for everything below it.
    bool contains(const Node* node) const;
    /// The nearest of this node and its ancestors that is a `T`, or null.
    template <class T>
    T* closest() {
        for (Node* node = this; node; node = node->parentNode()) {
            if (auto* match = dynamic_cast<T*>(node)) return match;
        }
        return nullptr;
    }
    /// The parent's share may be the last one, so the result is what keeps the node alive.
    Ptr<Node> removeFromParent(bool disposeToo = false);

    /// Drops the listeners on the node and its filter; a container does so for its children too. Textures,
    /// the parent and the children stay. May be called again, and the node may be used again.
    virtual void dispose();

    /// The topmost visible, touchable node under a point of this node's space, or null.
    virtual Node* hitTest(Point local);
    /// The upright bounds of the content after a transform from this node's space.
    virtual Rect boundsUnder(const Matrix& transform) const = 0;

    /// Draws the node as a child of whatever `outer` describes.
    void render(Painter& painter, const PaintState& outer) const;
    /// Draws the content, with the node's own transform and alpha already in `state`.
    virtual void paint(Painter& painter, const PaintState& state) const = 0;

protected:
    EventDispatcher* bubbleTarget() const override { return parentNode(); }

private:
    friend class Container;
    friend class Stage;

    Node* parentNode() const;
    virtual Container* asContainer() { return nullptr; }

    Container* parent_ = nullptr;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    Point pivot_;
    BlendMode blendMode_ = BlendMode::Inherit;
    bool visible_ = true;
    bool touchable_ = true;
    bool useHandCursor_ = false;
    bool attached_ = false;  // has heard ADDED_TO_STAGE, and not yet REMOVED_FROM_STAGE
    Ptr<Filter> filter_;
    Ptr<FilterCache> filterCache_;
    std::string name_;
};

}  // namespace rt
