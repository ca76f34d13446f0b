#pragma once

#include <vector>

#include "runtime/core/Scope.h"
#include "shop/paging/PagedPanel.h"

namespace shop {

/// The help book.
class HelpPanel : public PagedPanel {
public:
    static HelpPanel& getInstance() { return rt::scoped<HelpPanel>(); }

    HelpPanel();

    /// Turns back to page 1.
    void setData();

private:
    void restPageInfo() override;

    double middle_ = 0;
    std::vector<rt::Ptr<rt::Node>> pages_;
    rt::Ptr<rt::Node> indicator_;
};

}  // namespace shop
