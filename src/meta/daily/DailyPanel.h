#pragma once

#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace meta {

// PLACEHOLDER
/// The daily login board.
class DailyPanel : public rt::Sprite {
public:
    /// Slides the board out, and then calls its clean-up.
    using RemoveFun = std::function<void(rt::Callback cleanUp, rt::Ptr<rt::Sprite> board)>;

    static DailyPanel& getInstance(int /*dayCount*/) { return rt::scoped<DailyPanel>(); }

    void setRemoveFun(RemoveFun /*removeFun*/) {}
};

}  // namespace meta
