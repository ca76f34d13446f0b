#pragma once

#include "foundation/Window.h"

namespace level {

/// The win or loss animation, around its origin. When it has played, the result is applied.
class GameResultPanel : public foundation::Window {
public:
    static GameResultPanel& getInstance();

    void initData(int code);

private:
    void finish(int code);
};

}  // namespace level
