#pragma once

#include "runtime/display/Node.h"

namespace rt {
struct Touch;
}

namespace level {

class Clip;

/// The picked booster in the player's hand, over a dimmed screen. The top bar is off while it shows.
class MouseItem : public rt::Object {
public:
    /// Lifts a booster from a point of the stage. One that needs no aim is applied when it has risen.
    void show(int itemId, rt::Point at);
    void clear();
    bool isShowing() const { return cursor_ != nullptr; }

    /// The cursor's distance from the finger.
    void setOffsetPostion(rt::Point offset) { offset_ = offset; }
    void resetPosition(rt::Point at);
    /// The first move takes the booster in hand; later ones carry it.
    void redrawCursor(const rt::Touch& touch);

private:
    rt::Ptr<Clip> cursor_;
    rt::Ptr<rt::Node> dim_;
    rt::Point offset_;
    bool aimed_ = false;
    bool inHand_ = false;
};

}  // namespace level
