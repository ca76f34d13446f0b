/*
 * Runs a press from touch to event: Began shows the down state, straying too far or releasing
 * brings back the up state, and a release that ends on the button dispatches TRIGGERED. The
 * pictures sit in the background sprite, so shrinking and dimming leave the label as it is.
 */
#include "toolkit/button/CustomButton.h"

#include "runtime/display/TouchEvent.h"

namespace toolkit {
namespace {

constexpr double kShrunkScale = 0.9;

}  // namespace

// Members initialise in declaration order: `scaleWhenDown` tests `down` before `down_` moves it
// away, and `down_` can fall back on the finished `up_`.
CustomButton::CustomButton(rt::Ptr<rt::Node> up, rt::Ptr<rt::Node> down, rt::Ptr<rt::Node> label, bool)
    : scaleWhenDown(down ? 1 : kShrunkScale),
      up_(up ? std::move(up) : rt::make<rt::Sprite>()),
      down_(down ? std::move(down) : up_),
      background_(add<rt::Sprite>()) {
    showState(up_);
    addLabel(std::move(label), *up_);
    setUseHandCursor(true);
    addEventListener(rt::TouchEvent::TOUCH, this, &CustomButton::onTouch);
}

void CustomButton::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    background_->setAlpha(enabled ? 1 : alphaWhenDisabled);
    setUseHandCursor(wantsHandCursor_);
    rest();
}

void CustomButton::setUseHandCursor(bool use) {
    wantsHandCursor_ = use;
    Node::setUseHandCursor(use && enabled_);
}

void CustomButton::setFontScale(double scale) {
    if (label_) label_->setScale(scale);
    centerLabelOn(*up_);
}

void CustomButton::onTouch(rt::TouchEvent& event) {
    const rt::Touch* touch = event.getTouch(this);
    if (!touch || !enabled_) return;
    if (!pressed_) {
        if (touch->phase == rt::TouchPhase::Began) press();
    } else if (touch->phase == rt::TouchPhase::Moved) {
        // This ends the press for good: sliding back does nothing until a new Began.
        if (!touch->reaches(this, MAX_DRAG_DIST)) rest();
    } else if (touch->phase == rt::TouchPhase::Ended) {
        rest();
        // A release can come without the moves that led it away.
        if (event.endedOn(this)) dispatchEvent(rt::Event(rt::Event::TRIGGERED, true));
    }
}

void CustomButton::press() {
    pressed_ = true;
    showState(down_);
    background_->setScale(scaleWhenDown);
    // At scale 0.9 the factor is 0.05, which moves the shrunk picture from the corner towards the
    // middle.
    background_->setPosition(rt::Point{background_->width(), background_->height()} *
                             ((1 - scaleWhenDown) / 2));
}

void CustomButton::rest() {
    pressed_ = false;
    showState(up_);
    background_->setScale(1);
    background_->setPosition(0, 0);
}

void CustomButton::showState(const rt::Ptr<rt::Node>& state) {
    // Also true when `down_` is `up_`, so such a button keeps its picture and only scales.
    if (state->parent() == background_.get()) return;
    background_->removeChildren();
    background_->addChild(state);
}

}  // namespace toolkit
