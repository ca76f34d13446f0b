#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

/// Shows the announcement of the information data file, and a link to the game's news.
class NoWebShowAdsPanel : public toolkit::AUI {
public:
    static NoWebShowAdsPanel& getInstanse() { return rt::scoped<NoWebShowAdsPanel>(); }

    /// Builds the window anew; `isFirst` changes nothing.
    void setData(bool isFirst = false);

private:
    void addLine(std::string_view line, int index);
    void openLink();

    rt::Ptr<rt::Sprite> link_;
};

}  // namespace shop
