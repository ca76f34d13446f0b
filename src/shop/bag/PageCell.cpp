/*
 * Lays out its slots once, then refills them from the full entry list whenever the page number is
 * set.
 */
#include "shop/bag/PageCell.h"

namespace shop {
namespace {

constexpr int kColumns = 2;
constexpr double kColumnGap = 8;
constexpr double kTop = 16;

}  // namespace

PageCell::PageCell(std::vector<BagEntry> entries) : entries_(std::move(entries)) {
    for (int i = 0; i < NUM_PER_PAGE; ++i) {
        slots_.push_back(add<BagCell>());
        const int row = i / kColumns;
        slots_.back()->setPosition(i % kColumns * (BagCell::kSize + kColumnGap), kTop + row * BagCell::kSize);
    }
}

void PageCell::setPageNum(int page) {
    page_ = page;
    // Page 2 starts at index 6. Places outside the list, as on a part-filled last page, are
    // emptied so that no slot keeps its former entry.
    int index = (page - 1) * NUM_PER_PAGE;
    for (const auto& slot : slots_) {
        index >= 0 && index < std::ssize(entries_) ? slot->setData(entries_[index])
                                                   : slot->removeIconAndNum();
        ++index;
    }
}

}  // namespace shop
