#pragma once

#include <string_view>

#include "toolkit/button/CustomButton.h"
#include "toolkit/factory/ConstUIValue.h"

namespace toolkit {

/// A simple dialog frame: a fixed background, a centred title and an optional close button.
class UICommonPanel : public rt::Sprite {
public:
    UICommonPanel(int backgroundId, std::string_view title, int titleWidth = 0, bool showClose = true,
                  int closeId = BTN_CLOSE_BLUE);

    /// Runs as soon as a touch begins on the close button.
    void setCloseFun(const rt::Object* owner, std::function<void(rt::TouchEvent&)> close);
    void setTitlePosition(double x, double y);
    void setClosePosition(double x, double y);
    /// The size of the background.
    double Width() const;
    double Height() const;
    /// Replaces the title. An `x` of 0 centres it and a `y` of 0 is the usual height; `fontScale` is ignored.
    void setTitle(int type, std::string_view title, int width = 0, double fontScale = 1, double x = 0,
                  double y = 0, double alpha = 1);
    /// Takes the parts off without disposing them.
    void GC();

private:
    void onCloseTouch(rt::TouchEvent& event);

    rt::Ptr<rt::Node> background_;
    rt::Ptr<rt::Node> title_;
    rt::Ptr<CustomButton> closeButton_;
    std::function<void(rt::TouchEvent&)> close_;
};

}  // namespace toolkit
