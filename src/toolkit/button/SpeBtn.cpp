#include "toolkit/button/SpeBtn.h"

#include "toolkit/Ui.h"
#include "toolkit/factory/UIEngine.h"

namespace toolkit {
namespace {

// Each part's gap from the one on its left, and its top.
constexpr rt::Point kLabelAfterIcon{10, 9};
constexpr rt::Point kNumberAfterIcon{5, 5};
constexpr rt::Point kLabelAfterNumber{2, 5};

/// The lettering that suits the button's colour; none for buttons that are not meant to carry a text.
std::string_view styleOf(int buttonId) {
    switch (buttonId) {
        case BTN_GREEN:
        case BTN_GREEN_RIGHT:
            return "GreenBtn";
        case BTN_RED_LEFT:
        case BTN_YELLOW_LEFT:
        case BTN_YELLOW_RIGHT:
        case BTN_RED:
        case BTN_YELLOW:
            return "YwlRedBtn";
        default:
            return {};
    }
}

}  // namespace

SpeBtn::SpeBtn(int buttonId, std::string_view label, std::string_view number, int iconId, bool center) {
    button_ = ui::putCentered(this, UIEngine::installed().getFacBtn()->getBtn(buttonId, false, center));
    row_ = add<rt::Sprite>();
    label_ = row_->addChild(ui::untouchable(ui::text(styleOf(buttonId), label)));
    number_ = row_->addChild(ui::untouchable(ui::text(styleOf(buttonId), number)));
    if (iconId != kNoIcon) icon_ = row_->addChild(ui::untouchable(ui::icon(iconId)));
    reset();
}

void SpeBtn::reset() {
    if (icon_ && label_ && number_) {
        number_->setPosition(kNumberAfterIcon + rt::Point{icon_->width(), 0});
        label_->setPosition(kLabelAfterNumber + rt::Point{number_->x() + number_->width(), 0});
    } else if (icon_ && label_) {
        label_->setPosition(kLabelAfterIcon + rt::Point{icon_->width(), 0});
    }
    ui::centerAt(row_, 0, 0);
}

}  // namespace toolkit
