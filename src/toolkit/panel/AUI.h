/*
 * Supplies default behaviour for the panel interface on top of a sprite, so a concrete panel
 * overrides just the steps that it needs. Opening and closing go to the panel manager, while the
 * geometry calls go to the sprite.
 */
#pragma once

#include "runtime/display/Sprite.h"
#include "toolkit/panel/IUI.h"

namespace toolkit {

/// The base of every panel. Fill a panel before opening it: the panel layer places it by its size.
class AUI : public rt::Sprite, public IUI {
public:
    /// How a panel enters and leaves.
    enum Direction : int {
        DIRECTION_UP = 0,
        DIRECTION_LEFT = 1,
        DIRECTION_DOWN = 2,
        DIRECTION_RIGHT = 3,
        DIRECTION_TO_BOTTOM = 4,
        DIRECTION_UP_DOWN = 5,
        DIRECTION_DOWN_UP = 6,
        DIRECTION_NULL = 7,
        DIRECTION_CENTER = 8,
    };

    void addToShowList(bool isShowMask = true, int soundId = 0) override;
    void show(bool isShowMask = true) override;
    // Undoes the touch lock set by `show`; an override that leaves this out keeps the panel
    // untouchable.
    void active() override { setTouchable(true); }
    void removeSelf() override;
    void removeFromShowList() override;
    // Restores the scale so that one left over from an exit can't carry into the next opening.
    // Overrides need to call this as well.
    void removeComplete() override { setScale(1); }
    void setNeedRemoveAnimation(bool need) override { needRemoveAnimation_ = need; }
    int getDirection() const override { return DIRECTION_CENTER; }
    void appear() override {}
    void disappear() override {}
    void updateUI() override {}
    void onWorldTimerRunHandler(double) override {}

    // The interface's pure virtual accessors are tied to the sprite's own here; the `Sprite::`
    // prefix keeps each from calling itself.
    void setX(double x) override { Sprite::setX(x); }
    double x() const override { return Sprite::x(); }
    void setY(double y) override { Sprite::setY(y); }
    double y() const override { return Sprite::y(); }
    void setWidth(double width) override { Sprite::setWidth(width); }
    double width() const override { return Sprite::width(); }
    void setHeight(double height) override { Sprite::setHeight(height); }
    double height() const override { return Sprite::height(); }
    rt::Node& node() final { return *this; }

private:
    // Consulted by `removeSelf` but not by `removeFromShowList`.
    bool needRemoveAnimation_ = true;
};

}  // namespace toolkit
