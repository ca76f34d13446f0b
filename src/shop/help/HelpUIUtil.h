#pragma once

#include <string_view>

#include "runtime/display/Sprite.h"

namespace shop {

/// Builds the pages of the help book.
struct HelpUIUtil {
    static constexpr int kPageCount = 10;

    /// Null for a page that the book does not have.
    static rt::Ptr<rt::Sprite> getPage(int page);
    /// A ticked goal of page 3.
    static rt::Ptr<rt::Sprite> getPage3Cell(int iconId, std::string_view textKey);
};

}  // namespace shop
