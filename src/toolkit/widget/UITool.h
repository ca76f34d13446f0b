#pragma once

#include <string>
#include <string_view>

#include "foundation/NodeRef.h"
#include "runtime/display/Sprite.h"

namespace toolkit {

/// Small layout and text functions.
struct UITool {
    static void setDisplayObjectPosition(foundation::NodeRef node, rt::Point position);
    static void setDisPlayObjectScale(foundation::NodeRef node, rt::Point scale);

    /// The button with a row of "TEXT PRICE" and the currency icon centred over it.
    static rt::Ptr<rt::Sprite> getBuyBtn(const rt::Ptr<rt::Node>& button, std::string_view text,
                                         std::string_view price, const rt::Ptr<rt::Node>& currency,
                                         double distance = 110, double fontScale = 1, double iconOffsetX = 0,
                                         double iconOffsetY = 0);

    /// A text of more than `endIndex` characters is cut there and ends in "...".
    static std::string getOmitStrByIndex(std::string_view text, int endIndex);
    /// With thousands separators and two decimals, which are cut, not rounded; kind 0 drops ".00". "0" for a
    /// number that is negative or needs an exponent.
    static std::string setNumberFormatter(double number, int kind = 0);

    /// Does nothing: a labelled button is made anew instead.
    static void updateSpecBtn(foundation::NodeRef, int, std::string_view, int = 0, bool = false, double = 1) {
    }
};

}  // namespace toolkit
