#pragma once

#include "runtime/display/Container.h"

namespace rt {

/// The root of a display tree, measured in screen pixels. Raises ENTER_FRAME and RESIZE.
class Stage : public Container {
public:
    static constexpr int kFrameRate = 60;

    Stage(int width, int height);

    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    int frameRate() const { return kFrameRate; }
    void resize(int width, int height);

private:
    int stageWidth_;
    int stageHeight_;
};

/// The stage that the game is drawn on. It is itself the target of a touch that hits nothing.
Stage& stage();
/// The stage drawn over it. It hears every MouseEvent first, and its touchable nodes take touches first.
Stage& nativeStage();

}  // namespace rt
