#pragma once

#include "runtime/display/Sprite.h"

namespace rt {
class TouchEvent;
}

namespace level {

/// The gauge that charges the level's super item with the points scored, and gives it for free when it is
/// full. Its origin is its lower right corner.
class FreeBar : public rt::Sprite {
public:
    /// Gets the item's id and the middle of its picture on the stage.
    using Picked = std::function<void(int itemId, rt::Point at)>;

    /// The tutorial step that points at the full gauge.
    static constexpr int kFullStep = 4;

    static FreeBar& getInstance();
    FreeBar();

    /// Whether a super item is chosen for this play.
    static bool check();
    /// Whether the picked booster is the gauge's.
    static bool getOnFree() { return getInstance().onFree_; }
    static void enableOnFree() { getInstance().onFree_ = true; }
    static void disableOnFree() { getInstance().onFree_ = false; }

    void addCallBack(Picked callback) { picked_ = std::move(callback); }
    /// Shows the chosen item and its charge; without one the gauge hides.
    void setData();
    void onScoreChange();
    /// Whether the gauge is full.
    bool getEnable() const { return glow_ && check(); }
    /// Empties the gauge, after its item was used.
    void reset();
    /// Lets the tutorial point at the gauge once more.
    void setIsFirstTrue() { isFirst_ = true; }

private:
    void setFill(double fraction);
    void lightUp();
    void onTouch(rt::TouchEvent& event);

    rt::Ptr<rt::Node> fill_;
    rt::Ptr<rt::Node> icon_;
    rt::Ptr<rt::Node> glow_;  // null unless the gauge is full
    rt::Ptr<rt::Node> touchSquare_;
    Picked picked_;
    bool onFree_ = false;
    bool isFirst_ = true;
};

}  // namespace level
