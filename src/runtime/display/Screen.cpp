/*
 * Turns pointer input into touch and mouse events for two stages, and steps and paints both. While
 * the pointer is up, each move picks a new target through aimAt; a press picks one too and keeps
 * it until the release. Everything then passes through deliver, which updates the shared touch_
 * record and sends it out. The native stage is asked first in hit testing and painted last, so it
 * lies on top.
 */
#include "runtime/display/Screen.h"

#include "runtime/core/Modal.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"
#include "runtime/display/Gpu.h"
#include "runtime/tween/Tween.h"

namespace rt {

Screen::Screen(int width, int height)
    : stage_(make<Stage>(width, height)), nativeStage_(make<Stage>(width, height)) {}

Rect Screen::rect() const {
    return {0, 0, static_cast<double>(stage_->stageWidth()), static_cast<double>(stage_->stageHeight())};
}

void Screen::resize(int width, int height) {
    stage_->resize(width, height);
    nativeStage_->resize(width, height);
}

Node& Screen::hitTest(Point at) {
    Node* hit = nativeStage_->hitTest(at);
    if (!hit) hit = stage_->hitTest(at);
    return hit ? *hit : *stage_;
}

void Screen::aimAt(Point at) {
    touch_.target = share(&hitTest(at));
    touch_.chain.clear();
    // Weak links up to the root let deliver find an ancestor that is still on a stage after the
    // target has been removed.
    for (Node* node = touch_.target.get(); node; node = node->parent()) touch_.chain.emplace_back(node);
}

void Screen::pointerDown(Point at) {
    // A second press without a release first ends the old touch at its last position, so each
    // Began is followed by its Ended.
    if (down_) pointerUp(touch_.global);
    down_ = true;
    aimAt(at);
    deliver(MouseEvent::MOUSE_DOWN, TouchPhase::Began, at);
}

void Screen::pointerMove(Point at) {
    if (down_) return deliver(MouseEvent::MOUSE_MOVE, TouchPhase::Moved, at);
    const Ptr<Node> left = touch_.target;
    aimAt(at);
    if (left && left != touch_.target && left->stage()) {
        // The copy already names the new target, so the node being left finds the touch no longer
        // on it, unless the new target lies inside it.
        Touch passing = touch_;
        passing.phase = TouchPhase::Hover;
        passing.global = at;
        left->dispatchEvent(TouchEvent(std::move(passing)));
    }
    deliver(MouseEvent::MOUSE_MOVE, TouchPhase::Hover, at);
}

void Screen::pointerUp(Point at) {
    if (!down_) return;
    down_ = false;
    deliver(MouseEvent::MOUSE_UP, TouchPhase::Ended, at);
}

void Screen::deliver(std::string_view mouseType, TouchPhase phase, Point at) {
    touch_.phase = phase;
    touch_.previousGlobal = phase == TouchPhase::Began ? at : touch_.global;
    touch_.global = at;
    // The event has its own copy of the touch, so a handler that causes more pointer input cannot
    // change the chain walked below.
    TouchEvent event(touch_);
    // While a Modal has a holder, the native stage gets no mouse event for a press, but moves,
    // releases and the touch event still go out.
    if (phase != TouchPhase::Began || !scoped<Modal>().holder) {
        nativeStage_->dispatchEvent(MouseEvent(mouseType, at, event.touch().target.get()));
    }
    for (const Weak<Node>& link : event.touch().chain) {
        if (link && link->stage()) return link->dispatchEvent(event);
    }
}

bool Screen::wantsHandCursor() const {
    if (!touch_.target || !touch_.target->stage()) return false;
    for (const Node* node = touch_.target.get(); node; node = node->parent()) {
        if (node->useHandCursor()) return true;
    }
    return false;
}

void Screen::step() {
    scoped<Timers>().run();
    scoped<Tweens>().advance();
    nativeStage_->dispatchEvent(Event(Event::ENTER_FRAME));
    stage_->dispatchEvent(Event(Event::ENTER_FRAME));
}

const DrawList& Screen::paint(const Matrix& view) {
    PaintState state{view};
    state.clipTo(
        {0, 0, static_cast<double>(stage_->stageWidth()), static_cast<double>(stage_->stageHeight())});
    painter_.reset(*state.clip);
    stage_->render(painter_, state);
    nativeStage_->render(painter_, state);
    return painter_.list();
}

Bitmap Screen::capture() {
    Bitmap picture(stage_->stageWidth(), stage_->stageHeight(), 0xFF000000);
    const Bitmap drawn = service<Gpu>().drawToBitmap(paint(), picture.width(), picture.height());
    picture.copyPixels(drawn, drawn.rect(), {}, true);
    return picture;
}

}  // namespace rt
