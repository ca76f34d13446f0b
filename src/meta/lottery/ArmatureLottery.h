#pragma once

#include "runtime/display/Sprite.h"

namespace rt {
class Armature;
class TouchEvent;
}  // namespace rt

namespace meta {

/// An animated lottery button for the bottom bar. It asks the server about the lottery and opens no window.
class ArmatureLottery : public rt::Sprite {
public:
    ArmatureLottery();

    void GC();

private:
    void idle();
    void onTouch(rt::TouchEvent& event);
    void onTap();

    rt::Ptr<rt::Armature> armature_;
};

}  // namespace meta
