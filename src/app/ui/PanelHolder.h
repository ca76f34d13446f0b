#pragma once

#include "runtime/display/Sprite.h"

namespace toolkit {
class AUI;
}

namespace app {

/// One showing of a panel. The panel is centred on the holder, and only the holder is animated, so that an
/// animation that is still running cannot disturb the panel's next showing.
class PanelHolder : public rt::Sprite {
public:
    enum class State { Entering, Shown, Leaving };

    explicit PanelHolder(rt::Ptr<toolkit::AUI> panel);

    const rt::Ptr<toolkit::AUI>& panel() const { return panel_; }
    State state() const { return state_; }

    /// Plays the entry of the panel's direction. `onEntered` is dropped when the panel leaves before its end.
    void enter(rt::Callback onEntered);
    void leave(bool animated, rt::Callback onLeft);

private:
    rt::Ptr<toolkit::AUI> panel_;
    rt::Point panelSize_;
    State state_ = State::Entering;
};

}  // namespace app
