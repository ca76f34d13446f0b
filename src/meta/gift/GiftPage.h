#pragma once

#include <array>

#include "app/swipe/IMovePage.h"
#include "data/tables/GiftKit.h"

namespace meta {

class GiftCell;

/// A view of three offers, those of the lowest levels on the first page.
class GiftPage : public app::IMovePage {
public:
    static constexpr int kRows = 3;
    static constexpr double kRowPitch = 238;

    explicit GiftPage(std::vector<data::GiftOffer> offers);

    int getPageNum() const override { return page_; }
    void setPageNum(int page) override;

private:
    std::vector<data::GiftOffer> offers_;
    std::array<rt::Ptr<GiftCell>, kRows> rows_;
    int page_ = 0;
};

}  // namespace meta
