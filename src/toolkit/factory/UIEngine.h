#pragma once

#include <vector>

#include "toolkit/factory/Factories.h"

namespace toolkit {

class FacGrid;

/// Holds the widget factories. Making it loads the atlases.
class UIEngine : public IMAUI {
public:
    /// The registry's `UIFAC`. The first call fills `iOther`, `UIFAC` and `FontFac` of the registry.
    static IMAUI& installed();

    UIEngine();

    void setLanguage(std::string_view language) override;
    IFacFont* getFont() override { return fonts_.empty() ? nullptr : fonts_.back().get(); }
    IFacGrid* getFacGrid() override;
    IFacBtn* getFacBtn() override { return &buttons_; }
    IFacIcon* getFacIcon() override { return &icons_; }

private:
    FacGrid& grid_;
    IFacIcon& icons_;
    IFacBtn& buttons_;
    /// Earlier ones are kept because the registry may still point at them.
    std::vector<rt::Ptr<IFacFont>> fonts_;
};

}  // namespace toolkit
