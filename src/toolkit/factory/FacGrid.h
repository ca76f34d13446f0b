#pragma once

#include "toolkit/factory/Factories.h"

namespace toolkit {

/// The background factory. Making it loads the atlases; it also keeps the text factory for labels.
class FacGrid : public IFacGrid {
public:
    static FacGrid& getInstance();

    FacGrid();

    rt::Ptr<rt::Node> getNineGridBmp(int id, int width, int height) override;
    rt::Ptr<rt::Node> getNineGridBmp2(int id, int width, int height, int offset) override;
    rt::Ptr<rt::Node> getThreeGridLMR(int id, int width, int height = 0) override;
    rt::Ptr<rt::Node> getThreeTMU(int id, int width, int height) override;
    rt::Ptr<rt::Node> getBmp(int id) override;

    void setFont(rt::Ptr<IFacFont> font) { font_ = std::move(font); }
    /// Null until one is set.
    IFacFont* getFont() const { return font_.get(); }

private:
    rt::Ptr<IFacFont> font_;
};

}  // namespace toolkit
