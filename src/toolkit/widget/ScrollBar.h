#pragma once

#include "runtime/display/Sprite.h"

namespace rt {
class TouchEvent;
}

namespace toolkit {

/// A vertical list behind a clip window, scrolled by dragging. It shows no track, so the two track
/// arguments are ignored.
class ScrollBar : public rt::Sprite {
public:
    ScrollBar(double viewWidth, double viewHeight, double lineSpacing, double trackX = 0,
              double trackHeight = 0, int cellsPerLine = 1);

    /// Appends a cell, which the caller places.
    void addToScrollBar(rt::Ptr<rt::Node> cell) { content_->addChild(std::move(cell)); }
    void setLineSpin(double lineSpacing) { lineSpacing_ = lineSpacing; }
    /// Back to the top.
    void resetScrollBar() { scrollTo(0); }
    double scrollOffset() const { return -content_->y(); }
    void GC() { removeChildren(true); }

private:
    void onTouch(rt::TouchEvent& event);
    void scrollTo(double offset);

    rt::Point viewSize_;
    double lineSpacing_;
    int cellsPerLine_;
    rt::Ptr<rt::Sprite> content_;
};

}  // namespace toolkit
