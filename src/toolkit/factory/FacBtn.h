/*
 * Implements the button contract without any fields, so one call leaves nothing behind in the
 * factory for the next.
 */
#pragma once

#include "toolkit/factory/Factories.h"

namespace toolkit {

/// The button factory.
class FacBtn : public IFacBtn {
public:
    static FacBtn& getInstance();

    // Default arguments follow the static type of the caller's pointer, not the override that
    // runs, so these must repeat the values in `IFacBtn`.
    rt::Ptr<CustomButton> getBtn(int id, bool smooth = false, bool center = false) override;
    rt::Ptr<CustomButton> getSpecBtnBy(int id, std::string_view label, int width = 0, bool smooth = false,
                                       double fontScale = 1) override;
    rt::Ptr<BtnTab> getTabBtn(int id, std::string_view label, int width = 0) override;
    rt::Ptr<BtnTab> getBtnTabNoName(int id) override;
    rt::Ptr<BtnTab> getBtnTabNoNameWH(int id, int width) override;
    rt::Ptr<BtnTab> getBtnTabWidAndHigh(int id, int width, int height) override;
    rt::Ptr<CustomButton> getBtnNoNameWithHeight(int id, int height) override;
};

}  // namespace toolkit
