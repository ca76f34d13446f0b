#pragma once

#include "data/tables/GiftKit.h"
#include "runtime/display/Sprite.h"

namespace meta {

/// The row of one offer: its worth, its picture, its goods and its price. Its origin is its centre.
class GiftCell : public rt::Sprite {
public:
    static constexpr int kWidth = 529;
    static constexpr int kHeight = 236;

    /// Shows an offer; null hides the row.
    void setData(const data::GiftOffer* offer);

    int getId() const { return id_; }
    int getCost() const { return cost_; }
    /// Marks a row whose purchase has gone through, until the row is filled anew.
    bool getIsBuying() const { return isBuying_; }
    void setIsBuying(bool buying) { isBuying_ = buying; }

private:
    void addPrice(double bandMiddle);
    void addRibbon(int value);
    void addPackPicture(int grade);
    void addGoods(const std::vector<data::GoodsCount>& goods, double middleY);

    int id_ = 0;
    int cost_ = 0;
    bool isBuying_ = false;
};

}  // namespace meta
