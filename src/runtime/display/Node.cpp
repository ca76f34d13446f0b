/*
 * Places, measures, hit-tests and draws a node within its tree. Spatial answers start from
 * `matrix`, which `matrixTo` chains up through the parents. `render` combines the node's
 * transform, alpha and blend mode with the outer state, then passes the result to `paint`,
 * directly or through the filter cache.
 */
#include "runtime/display/Node.h"

#include <algorithm>

#include "runtime/display/FilterCache.h"
#include "runtime/display/Stage.h"

namespace rt {

void Node::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void Node::setAlpha(double alpha) {
    // A NaN fails the comparison and becomes 0.
    alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void Node::setFilter(Ptr<Filter> filter) {
    filter_ = std::move(filter);
    // Both pointers are set or null together, which `render` relies on; a new filter starts with
    // an empty cache.
    filterCache_ = filter_ ? make<FilterCache>() : nullptr;
}

void Node::setWidth(double width) {
    // `bounds` includes the scale, so it is reset before measuring. A natural width of 50 set to
    // 100 gives scale 2; a zero width leaves 1.
    scaleX_ = 1;
    if (const double natural = bounds().width; natural != 0) scaleX_ = width / natural;
}

void Node::setHeight(double height) {
    scaleY_ = 1;
    if (const double natural = bounds().height; natural != 0) scaleY_ = height / natural;
}

Matrix Node::matrix() const {
    Matrix m = Matrix::scaling(scaleX_, scaleY_);
    if (rotation_ != 0) m = m.then(Matrix::rotation(rotation_));
    // Taken while the translation is still zero: with pivot (5, 0), scale 2 and x 100, tx becomes
    // 90, which puts the pivot at 100.
    const Point pivot = m.apply(pivot_);
    m.tx = x_ - pivot.x;
    m.ty = y_ - pivot.y;
    return m;
}

Matrix Node::matrixTo(const Node* space) const {
    Matrix m;
    for (const Node* node = this; node != space; node = node->parent_) {
        // The walk passed the root without meeting `space`, so `m` leads to the screen and the
        // inverse leads down into `space`. If that cannot be inverted, the result stays in screen
        // coordinates.
        if (!node) return m.then(space->matrixTo(nullptr).inverted().value_or(Matrix{}));
        m = m.then(node->matrix());
    }
    return m;
}

Rect Node::getBounds(const Node* space) const {
    return boundsUnder(matrixTo(space));
}

Point Node::globalToLocal(Point global) const {
    const auto back = matrixTo(nullptr).inverted();
    return back ? back->apply(global) : Point{};
}

Node* Node::parentNode() const {
    return parent_;
}

Stage* Node::stage() const {
    Container* root = parent_;
    if (!root) return dynamic_cast<Stage*>(const_cast<Node*>(this));
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Stage*>(root);
}

bool Node::contains(const Node* node) const {
    while (node && node != this) node = node->parent_;
    return node != nullptr;
}

Ptr<Node> Node::removeFromParent(bool disposeToo) {
    if (parent_) return parent_->removeChild(this, disposeToo);
    if (disposeToo) dispose();
    return nullptr;
}

void Node::dispose() {
    setFilter(nullptr);
    removeEventListeners();
}

Node* Node::hitTest(Point local) {
    return visible_ && touchable_ && boundsUnder({}).contains(local) ? this : nullptr;
}

void Node::render(Painter& painter, const PaintState& outer) const {
    if (!visible_ || alpha_ == 0 || scaleX_ == 0 || scaleY_ == 0) return;
    const PaintState state{matrix().then(outer.matrix), outer.alpha * alpha_,
                           blendMode_ == BlendMode::Inherit ? outer.blend : blendMode_, outer.clip};
    if (filter_) {
        filterCache_->paint(*this, *filter_, painter, state);
    } else {
        paint(painter, state);
    }
}

}  // namespace rt
