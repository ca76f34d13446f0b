/*
 * Builds a dialog frame from a background, a title and perhaps a close button. The background
 * comes first, because its size places the other two and answers Width() and Height(). A press on
 * the button reaches onCloseTouch, which runs the function stored by setCloseFun. The position
 * setters skip an absent part, so they can be called on a frame without a button.
 */
#include "toolkit/panel/UICommonPanel.h"

#include "toolkit/Ui.h"

namespace toolkit {
namespace {

constexpr double kFirstTitleY = 28;
constexpr double kLaterTitleY = 30;
constexpr double kNarrowWindowTitleY = 46;
constexpr rt::Point kCloseFromTopRight{-66, 60};

rt::Ptr<rt::Node> titleText(std::string_view title, int width) {
    return ui::text("Blue", title, width, "C");
}

}  // namespace

UICommonPanel::UICommonPanel(int backgroundId, std::string_view title, int titleWidth, bool showClose,
                             int closeId) {
    background_ = addChild(ui::background(backgroundId));
    title_ = ui::putCenteredX(this, titleText(title, titleWidth), Width() / 2, kFirstTitleY);
    if (showClose)
        closeButton_ =
            ui::put(this, ui::button(closeId), Width() + kCloseFromTopRight.x, kCloseFromTopRight.y);
    if (closeButton_)
        closeButton_->addEventListener(rt::TouchEvent::TOUCH, this, &UICommonPanel::onCloseTouch);
}

void UICommonPanel::setCloseFun(const rt::Object* owner, std::function<void(rt::TouchEvent&)> close) {
    close_ = rt::guard(owner, std::move(close));
}

void UICommonPanel::setTitlePosition(double x, double y) {
    if (title_) title_->setPosition(x, y);
}

void UICommonPanel::setClosePosition(double x, double y) {
    if (closeButton_) closeButton_->setPosition(x, y);
}

double UICommonPanel::Width() const {
    return ui::widthOf(background_);
}

double UICommonPanel::Height() const {
    return ui::heightOf(background_);
}

void UICommonPanel::setTitle(int type, std::string_view title, int width, double, double x, double y,
                             double alpha) {
    // The new title takes the old one's child index, so whatever lies over the old title stays
    // over the new one. Without an old title it goes on top.
    const int depth = title_ ? getChildIndex(title_.get()) : numChildren();
    removeChild(title_);
    title_ = addChildAt(titleText(title, width), depth);
    if (!title_) return;
    title_->setAlpha(alpha);
    const double centered = (Width() - title_->width()) / 2;
    // This type has its own height and ignores `x` and `y`.
    if (type == BG_V_FOUR) {
        title_->setPosition(centered, kNarrowWindowTitleY);
    } else {
        // Since 0 selects the default, a title cannot be put at exactly 0 here; setTitlePosition
        // can do that.
        title_->setPosition(x != 0 ? x : centered, y != 0 ? y : kLaterTitleY);
    }
}

void UICommonPanel::GC() {
    if (closeButton_) closeButton_->removeEventListener(rt::TouchEvent::TOUCH, this);
    removeChild(std::exchange(background_, nullptr));
    removeChild(std::exchange(title_, nullptr));
    removeChild(std::exchange(closeButton_, nullptr));
}

void UICommonPanel::onCloseTouch(rt::TouchEvent& event) {
    if (!close_ || !event.getTouch(closeButton_.get(), rt::TouchPhase::Began)) return;
    const auto close = close_;  // it may set another
    close(event);
}

}  // namespace toolkit
