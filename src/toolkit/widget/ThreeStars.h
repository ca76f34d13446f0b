#pragma once

#include "runtime/display/Sprite.h"

namespace toolkit {

/// The three-star rating. Its origin is its centre, and it takes no touches.
class ThreeStars : public rt::Sprite {
public:
    ThreeStars();

    /// Spins the first `count` stars in, one after another, and empties the others. The callback is only
    /// kept.
    void play(int count, rt::Callback complete = {});
    /// Forgets the callback; the stars stay as they are.
    void reset() { playComplete_ = {}; }
    /// Releases the stars; spins that are still pending do nothing.
    void GC();

private:
    struct Slot {
        rt::Ptr<rt::Sprite> holder;
        rt::Ptr<rt::Node> filled;
    };

    static void spinIn(const Slot& slot);

    std::vector<Slot> slots_;
    rt::Callback playComplete_;
};

}  // namespace toolkit
