#pragma once

#include "toolkit/factory/Factories.h"

namespace toolkit {

/// The button recipes, a table for each kind of button. An id outside a table is reported and gives null.
class ReturnBtnF {
public:
    /// Two states and no label.
    static rt::Ptr<CustomButton> getBtnNoNameNoWH(int id, bool center);
    static rt::Ptr<CustomButton> getSpecBtnBy(int id, std::string_view label, int width, double fontScale);
    static rt::Ptr<BtnTab> getBtnTab(int id, std::string_view label, int width);
    static rt::Ptr<BtnTab> getBtnTabNoName(int id);
    static rt::Ptr<BtnTab> getBtnTabNoNameWH(int id, int width);
    // No id has art that stretches in height, so these two tables are empty.
    static rt::Ptr<BtnTab> getBtnTabWidAndHigh(int id, int width, int height);
    static rt::Ptr<CustomButton> getBtnNoNameWithHeight(int id, int height);
};

}  // namespace toolkit
