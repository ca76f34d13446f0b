#pragma once

#include <map>

#include "runtime/display/SystemText.h"

namespace toolkit {

/// Draws a text with the system font, in its style's size and colour, into a texture of its own.
class CustomTextFac {
public:
    CustomTextFac();

    /// Null for an empty text. An unknown style takes the renderer's defaults, and an unknown alignment is
    /// the one that the style was last drawn with.
    rt::Ptr<rt::Image> getCustomText(std::string_view style, std::string_view text, int width = 0,
                                     std::string_view align = "L");

private:
    std::map<std::string_view, rt::TextFormat> formats_;
};

}  // namespace toolkit
