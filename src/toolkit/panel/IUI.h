#pragma once

#include "toolkit/panel/ITimer.h"

namespace rt {
class Node;
}

namespace toolkit {

/// What the panel layer needs of a modal window.
class IUI : public ITimer {
public:
    /// Queues the panel; sound 0 is the dialog sound. Close it with `removeFromShowList`.
    virtual void addToShowList(bool isShowMask = true, int soundId = 0) = 0;
    /// Shows the panel at once, over whatever shows. Close it with `removeSelf`.
    virtual void show(bool isShowMask = true) = 0;
    /// The enter animation has ended.
    virtual void active() = 0;
    virtual void removeSelf() = 0;
    /// Closes the queued panel that is showing and lets the next one in.
    virtual void removeFromShowList() = 0;
    /// The exit animation has ended.
    virtual void removeComplete() = 0;
    virtual void setNeedRemoveAnimation(bool need) = 0;
    /// One of the `AUI::DIRECTION_` codes.
    virtual int getDirection() const = 0;
    /// The enter animation is about to start.
    virtual void appear() = 0;
    /// The exit animation is about to start.
    virtual void disappear() = 0;
    virtual void updateUI() = 0;

    virtual void setX(double x) = 0;
    virtual double x() const = 0;
    virtual void setY(double y) = 0;
    virtual double y() const = 0;
    virtual void setWidth(double width) = 0;
    virtual double width() const = 0;
    virtual void setHeight(double height) = 0;
    virtual double height() const = 0;

    /// The panel as a display node.
    virtual rt::Node& node() = 0;
};

}  // namespace toolkit
