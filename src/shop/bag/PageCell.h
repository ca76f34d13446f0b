#pragma once

#include <vector>

#include "app/swipe/IMovePage.h"
#include "shop/bag/BagCell.h"

namespace shop {

/// One page of the backpack: six slots in two columns.
class PageCell : public app::IMovePage {
public:
    static constexpr int NUM_PER_PAGE = 6;

    explicit PageCell(std::vector<BagEntry> entries);

    int getPageNum() const override { return page_; }
    void setPageNum(int page) override;
    void GC() { removeFromParent(true); }

private:
    std::vector<BagEntry> entries_;
    std::vector<rt::Ptr<BagCell>> slots_;
    int page_ = 0;
};

}  // namespace shop
