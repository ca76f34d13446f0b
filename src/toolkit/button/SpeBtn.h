#pragma once

#include <string_view>

#include "toolkit/button/CustomButton.h"

namespace toolkit {

/// A factory button with a row of icon, number and label over it. Its origin is its centre.
class SpeBtn : public rt::Sprite {
public:
    static constexpr int kNoIcon = -1;

    explicit SpeBtn(int buttonId, std::string_view label = {}, std::string_view number = {},
                    int iconId = kNoIcon, bool center = false);

    /// Lays the row out again, after a part was rescaled.
    void reset();

    // The parts; those that were not asked for are null.
    const rt::Ptr<CustomButton>& getBtn() const { return button_; }
    const rt::Ptr<rt::Node>& getIcon() const { return icon_; }
    const rt::Ptr<rt::Node>& getFont() const { return label_; }
    const rt::Ptr<rt::Node>& getNum() const { return number_; }
    const rt::Ptr<rt::Sprite>& getCenterSpr() const { return row_; }

private:
    rt::Ptr<CustomButton> button_;
    rt::Ptr<rt::Sprite> row_;
    rt::Ptr<rt::Node> label_;
    rt::Ptr<rt::Node> number_;
    rt::Ptr<rt::Node> icon_;
};

}  // namespace toolkit
