#pragma once

#include "app/swipe/ITouchFirst.h"
#include "runtime/display/TouchEvent.h"
#include "toolkit/button/LabelledSprite.h"

namespace toolkit {

/// A button with an up state, a down state and an optional label. A completed press raises the bubbling
/// event `rt::Event::TRIGGERED`.
class CustomButton : public LabelledSprite, public app::ITouchFirst {
public:
    /// How far, in screen pixels, the finger may stray before the press is cancelled: as far as a release
    /// still counts on any control.
    static constexpr double MAX_DRAG_DIST = rt::Touch::kReach;

    /// Without a down state the button shrinks while pressed. Both states stand at the origin, so `center`
    /// changes nothing.
    explicit CustomButton(rt::Ptr<rt::Node> up, rt::Ptr<rt::Node> down = nullptr,
                          rt::Ptr<rt::Node> label = nullptr, bool center = false);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool useHandCursor() const { return wantsHandCursor_; }
    void setUseHandCursor(bool use);
    /// Scales the label and centres it again.
    void setFontScale(double scale);

    double scaleWhenDown;
    double alphaWhenDisabled = 0.5;

private:
    void onTouch(rt::TouchEvent& event);
    void press();
    void rest();
    void showState(const rt::Ptr<rt::Node>& state);

    rt::Ptr<rt::Node> up_;
    rt::Ptr<rt::Node> down_;
    rt::Ptr<rt::Sprite> background_;
    bool enabled_ = true;
    bool pressed_ = false;
    bool wantsHandCursor_ = true;
};

}  // namespace toolkit
