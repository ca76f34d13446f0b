/*
 * Sorts its own copy of the offers by level and refills three fixed rows whenever the page number
 * changes.
 */
#include "meta/gift/GiftPage.h"

#include <algorithm>

#include "meta/gift/GiftCell.h"

namespace meta {

GiftPage::GiftPage(std::vector<data::GiftOffer> offers) : offers_(std::move(offers)) {
    std::ranges::stable_sort(offers_, {}, &data::GiftOffer::lv);
    for (int row = 0; row < kRows; ++row) {
        rows_[row] = add<GiftCell>();
        rows_[row]->setPosition(GiftCell::kWidth / 2.0, kRowPitch * row + GiftCell::kHeight / 2.0);
        rows_[row]->setData(nullptr);
    }
}

void GiftPage::setPageNum(int page) {
    if (std::exchange(page_, page) == page) return;
    for (int row = 0; row < kRows; ++row) {
        // With five offers, page 2 shows indexes 3 and 4, and its third row, index 5, is hidden.
        const int index = (page - 1) * kRows + row;
        rows_[row]->setData(index >= 0 && index < std::ssize(offers_) ? &offers_[index] : nullptr);
    }
}

}  // namespace meta
