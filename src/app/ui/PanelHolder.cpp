/*
 * Animates one entry and one exit of a panel, chosen by the panel's direction: none, a pop in the
 * centre, or a slide along one axis. Construction measures and centres the panel, enter moves the
 * state from Entering to Shown when its animation ends, and leave sets Leaving at once. That state
 * tells a late end of the entry that it no longer counts.
 */
#include "app/ui/PanelHolder.h"

#include "app/MainValue.h"
#include "app/ui/PanelEase.h"
#include "runtime/tween/Tween.h"
#include "toolkit/panel/AUI.h"
#include "toolkit/tween/EFTTween.h"

namespace app {
namespace {

using toolkit::AUI;

/// Panels rest this far right of the middle, since their close button sticks out on that side.
constexpr double kCentreOffset = 8;
constexpr double kPopInSeconds = 0.35;
constexpr double kPopOutSeconds = 0.2;
constexpr double kPopOutScale = 0.4;
constexpr double kPopInterval = 0.1;
constexpr double kSlideInterval = 0.05;

enum class Side { Top, Bottom, Left, Right };

struct Slide {
    Side from;
    Side to;
    double seconds;
    // Used for the exit only; the entry slides in with moveUpEase whatever the direction.
    rt::Ease exitEase = moveUpEaseIn;
};

Slide slideOf(int direction) {
    switch (direction) {
        case AUI::DIRECTION_LEFT:
            return {Side::Left, Side::Left, 0.7};
        case AUI::DIRECTION_RIGHT:
            return {Side::Right, Side::Right, 1};
        case AUI::DIRECTION_DOWN:
            return {Side::Top, Side::Bottom, 0.5, rt::ease::strongInOut};
        case AUI::DIRECTION_UP_DOWN:
            return {Side::Bottom, Side::Bottom, 0.7};
        case AUI::DIRECTION_DOWN_UP:
            return {Side::Top, Side::Top, 1};
        // DIRECTION_TO_BOTTOM lands here as well: it comes in from the top and rests at the
        // bottom.
        default:
            return {Side::Top, Side::Top, 0.5};
    }
}

/// Where the middle of a panel of this size rests.
rt::Point restingPlace(int direction, rt::Point size) {
    const MainValue& screen = mainValue();
    if (direction == AUI::DIRECTION_TO_BOTTOM) {
        return {screen.visibleWidth() / 2 + kCentreOffset / screen.Game_Scale,
                MainValue::Game_MAX_HEIGHT - size.y / 2};
    }
    return {screen.visibleWidth() / 2 + kCentreOffset, screen.visibleHeight() / 2};
}

/// `place`, moved just off the screen.
rt::Point beyond(Side side, rt::Point place, rt::Point size) {
    // Only the axis of the chosen side changes: a panel 300 high sent to the top gets y = -150,
    // which puts its lower edge at 0.
    if (side == Side::Top) place.y = -size.y / 2;
    if (side == Side::Bottom) place.y = mainValue().visibleHeight() + size.y / 2;
    if (side == Side::Left) place.x = -size.x / 2;
    if (side == Side::Right) place.x = mainValue().visibleWidth() + size.x / 2;
    return place;
}

void slide(rt::Node* node, Side side, rt::Point to, double seconds, rt::Ease ease, rt::Callback done) {
    const bool sideways = side == Side::Left || side == Side::Right;
    toolkit::EFTTween::getInstance().pushTeamMove({rt::share(node)}, sideways ? "x" : "y",
                                                  sideways ? to.x : to.y, kSlideInterval, node,
                                                  std::move(done), seconds, 0, ease);
}

}  // namespace

// panel_ is declared before panelSize_, so it is set by the time the size is read. The size is
// taken just once, so a panel must be filled before it gets a holder.
PanelHolder::PanelHolder(rt::Ptr<AUI> panel)
    : panel_(std::move(panel)), panelSize_{panel_->width(), panel_->height()} {
    panel_->setPosition(panelSize_ * -0.5);
    addChild(panel_);
}

void PanelHolder::enter(rt::Callback onEntered) {
    rt::Callback done = [this, onEntered = std::move(onEntered)] {
        // An entry that runs out after leave has begun must not bring the state back to Shown.
        if (state_ != State::Entering) return;
        state_ = State::Shown;
        onEntered();
    };
    const int direction = panel_->getDirection();
    if (direction == AUI::DIRECTION_NULL) {
        panel_->appear();
        // Runs before enter returns, so the caller has to be ready for onEntered by then.
        return done();
    }

    const rt::Point rest = restingPlace(direction, panelSize_);
    if (direction == AUI::DIRECTION_CENTER) {
        setPosition(rest);
        panel_->appear();
        toolkit::EFTTween::getInstance().pushTeamScaleAppear({rt::share(this)}, kPopInterval, this,
                                                             std::move(done), kPopInSeconds);
    } else {
        const Slide way = slideOf(direction);
        setPosition(beyond(way.from, rest, panelSize_));
        panel_->appear();
        slide(this, way.from, rest, way.seconds, moveUpEase, std::move(done));
    }
}

void PanelHolder::leave(bool animated, rt::Callback onLeft) {
    state_ = State::Leaving;
    if (animated) panel_->disappear();
    const int direction = panel_->getDirection();
    // Here too the callback runs inside the call, with the state already at Leaving.
    if (!animated || direction == AUI::DIRECTION_NULL) return onLeft();

    if (direction == AUI::DIRECTION_CENTER) {
        rt::tween(this, kPopOutSeconds).scale(kPopOutScale).alpha(0).onComplete(this, std::move(onLeft));
    } else {
        const Slide way = slideOf(direction);
        // The target is worked out from the present position, so the coordinate across the slide
        // stays as it is.
        slide(this, way.to, beyond(way.to, position(), panelSize_), way.seconds, way.exitEase,
              std::move(onLeft));
    }
}

}  // namespace app
