#pragma once

#include <string>
#include <string_view>

#include "foundation/NodeRef.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TouchEvent.h"
#include "toolkit/button/SpeBtn.h"
#include "toolkit/factory/ConstUIValue.h"

// Shorthand for building panels; see README.md. An empty text, an unknown id and an unknown name make a null
// node, and whatever takes a node here passes over a null one.
namespace toolkit::ui {

using foundation::ContainerRef;
using foundation::NodeRef;

// Making

/// The display text of a language key.
std::string tr(std::string_view key);
/// A text in a style. In a bitmap style it must keep to the style's glyphs, or it is reported.
rt::Ptr<rt::Node> text(std::string_view style, std::string_view text, int width = 0,
                       std::string_view align = "L", int lineGap = 0, int spacing = 0);
/// A text that is meant to be drawn in the system font when it leaves its bitmap style's glyphs.
rt::Ptr<rt::Node> freeText(std::string_view style, std::string_view text, int width = 0,
                           std::string_view align = "L", int lineGap = 0, int spacing = 0);
/// A whole number, without separators.
rt::Ptr<rt::Node> number(std::string_view style, long long value);
rt::Ptr<rt::Image> icon(int id);
/// Any background. It takes the sizes that its recipe leaves open and ignores the others.
rt::Ptr<rt::Node> background(int id, int width = 0, int height = 0);
/// A two-state button, its origin at the top left.
rt::Ptr<CustomButton> button(int id);
/// A labelled button, stretched when a width is given, its origin at the top left. See also `SpeBtn`.
rt::Ptr<CustomButton> button(int id, std::string_view label, int width = 0, double fontScale = 1);
/// One of the named bitmaps of `OtherFac`, such as "libao1".
rt::Ptr<rt::Image> bitmap(std::string_view name);
/// The picture of a goods id.
rt::Ptr<rt::Image> goodsPicture(int goodsId);
/// Any other shipped picture, "embedded/NAME.png".
rt::Ptr<rt::Image> picture(std::string_view name);

// Adjusting: each returns its node.

template <class T>
rt::Ptr<T> scaled(rt::Ptr<T> node, double scale) {
    if (node) node->setScale(scale);
    return node;
}

/// Scales the node down, never up, until it is no wider than `width`.
template <class T>
rt::Ptr<T> fitted(rt::Ptr<T> node, double width) {
    return node && node->width() > width ? scaled(node, node->scaleX() * width / node->width()) : node;
}

template <class T>
rt::Ptr<T> untouchable(rt::Ptr<T> node) {
    if (node) node->setTouchable(false);
    return node;
}

// Placing. Centring goes by the node's size, as if its origin were its top left corner; a `SpeBtn`, a
// `ThreeStars` or a `CenterSprite` has its origin in its middle and is simply `put` there.

/// A node's size; 0 for null.
double widthOf(NodeRef node);
double heightOf(NodeRef node);
/// Centres a node across 0 to `width`, then moves it by `offset`.
void centerX(NodeRef node, double width, double offset = 0);
void centerY(NodeRef node, double height, double offset = 0);
void centerAt(NodeRef node, double x, double y);
/// Centres a node on a sibling, then moves it by (dx, dy).
void centerOn(NodeRef node, NodeRef sibling, double dx = 0, double dy = 0);

/// Adds a node with its origin at (x, y), and returns it.
template <class T>
rt::Ptr<T> put(ContainerRef parent, rt::Ptr<T> node, double x = 0, double y = 0) {
    if (node) node->setPosition(x, y);
    return parent->addChild(std::move(node));
}

/// Adds a node with its middle at `x` and its top at `y`.
template <class T>
rt::Ptr<T> putCenteredX(ContainerRef parent, rt::Ptr<T> node, double x, double y) {
    return put(parent, node, x - widthOf(node) / 2, y);
}

/// Adds a node with its centre at (x, y).
template <class T>
rt::Ptr<T> putCentered(ContainerRef parent, rt::Ptr<T> node, double x = 0, double y = 0) {
    centerAt(node, x, y);
    return parent->addChild(std::move(node));
}

/// Adds a node centred on another child of the parent, moved by (dx, dy).
template <class T>
rt::Ptr<T> putOn(ContainerRef parent, rt::Ptr<T> node, NodeRef sibling, double dx = 0, double dy = 0) {
    centerOn(node, sibling, dx, dy);
    return parent->addChild(std::move(node));
}

/// Takes nodes off their parents, disposes them and clears the caller's pointers.
template <class... T>
void release(rt::Ptr<T>&... nodes) {
    ((nodes ? void(std::exchange(nodes, nullptr)->removeFromParent(true)) : void()), ...);
}

// Acting

/// Runs `action` when a touch that began on the node is released on it, or within the reach that a button
/// allows around it; released farther away it does nothing. A second action of the same owner replaces the
/// first; disposing the node drops it.
void onTap(NodeRef node, const rt::Object* owner, rt::Callback action);

template <class Owner, class Class>
void onTap(NodeRef node, Owner* owner, void (Class::*method)()) {
    onTap(node, owner, [owner, method] { (owner->*method)(); });
}

}  // namespace toolkit::ui
