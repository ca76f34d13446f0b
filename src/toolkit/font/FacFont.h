#pragma once

#include "toolkit/factory/Factories.h"
#include "toolkit/font/CustomTextFac.h"

namespace toolkit {

/// The text factory. A text is drawn wholly in glyphs or wholly in the system font.
class FacFont : public IFacFont {
public:
    /// Fills the glyph tables of the bitmap styles.
    FacFont();

    rt::Ptr<rt::Node> getFontsBmp(std::string_view style, std::string_view text, int width = 0,
                                  std::string_view align = "L", int lineGap = 0, int spacing = 0) override;
    rt::Ptr<rt::Node> getFreeText(std::string_view style, std::string_view text, int width = 0,
                                  std::string_view align = "L", int lineGap = 0, int spacing = 0) override;

private:
    CustomTextFac systemText_;
};

}  // namespace toolkit
