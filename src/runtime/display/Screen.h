#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/Painter.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"

namespace rt {

/// The two stages as the window or a test drives them: input in, frames on, a draw list out.
/// Handed in with `provide`.
class Screen {
public:
    Screen(int width, int height);

    Stage& stage() { return *stage_; }
    Stage& nativeStage() { return *nativeStage_; }
    Rect rect() const;
    void resize(int width, int height);

    // Pointer input, in screen pixels.
    void pointerDown(Point at);
    void pointerMove(Point at);
    void pointerUp(Point at);
    bool pointerIsDown() const { return down_; }
    /// The node that a touch at this point would get.
    Node& hitTest(Point at);
    bool wantsHandCursor() const;

    /// One frame: due timers, tweens, then the frame event of the native stage and of the stage.
    void step();
    /// What to draw now; `view` places the screen in the window.
    const DrawList& paint(const Matrix& view = {});
    /// The screen as the renderer draws it.
    Bitmap capture();

private:
    void aimAt(Point at);
    void deliver(std::string_view mouseType, TouchPhase phase, Point at);

    Ptr<Stage> stage_;
    Ptr<Stage> nativeStage_;
    Touch touch_;
    bool down_ = false;
    Painter painter_;
};

}  // namespace rt
