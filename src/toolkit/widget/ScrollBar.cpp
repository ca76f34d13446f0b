#include "toolkit/widget/ScrollBar.h"

#include <algorithm>

#include "runtime/display/Quad.h"
#include "runtime/display/TouchEvent.h"

namespace toolkit {

ScrollBar::ScrollBar(double viewWidth, double viewHeight, double lineSpacing, double, double,
                     int cellsPerLine)
    : viewSize_{viewWidth, viewHeight}, lineSpacing_(lineSpacing), cellsPerLine_(std::max(cellsPerLine, 1)) {
    add<rt::Quad>(viewWidth, viewHeight, 0x000000)->setAlpha(0);  // takes the touches between the cells
    content_ = add<rt::Sprite>();
    resetScrollBar();
    addEventListener(rt::TouchEvent::TOUCH, this, &ScrollBar::onTouch);
}

void ScrollBar::onTouch(rt::TouchEvent& event) {
    if (const rt::Touch* touch = event.getTouch(this, rt::TouchPhase::Moved)) {
        scrollTo(scrollOffset() + globalToLocal(touch->previousGlobal).y - touch->getLocation(this).y);
    }
}

void ScrollBar::scrollTo(double offset) {
    const int lines = (content_->numChildren() + cellsPerLine_ - 1) / cellsPerLine_;
    offset = std::clamp(offset, 0.0, std::max(lines * lineSpacing_ - viewSize_.y, 0.0));
    content_->setY(-offset);
    content_->setClipRect(rt::Rect{0, offset, viewSize_.x, viewSize_.y});
}

}  // namespace toolkit
