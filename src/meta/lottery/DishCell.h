#pragma once

#include "meta/lottery/DishRandom.h"
#include "runtime/display/Sprite.h"

namespace meta {

/// One prize of the lottery dish.
class DishCell : public rt::Sprite {
public:
    static constexpr int kWidth = 186;
    static constexpr int kHeight = 196;

    /// The top left corner, in the window, of a place of the 3 by 3 grid, counted row by row from 0.
    static rt::Point cornerOf(int place);

    DishCell();

    /// Shows a prize, unlit, at a place of the grid.
    void setData(const DishPrize& prize, int place);
    /// Lights the cell, or puts it back to rest.
    void tween(bool lit);
    /// Pops the prize.
    void scaleIcon();

    int getId() const { return prize_.id; }
    const DishPrize& prize() const { return prize_; }
    bool isLit() const { return highlight_->visible(); }

private:
    DishPrize prize_;
    rt::Ptr<rt::Node> highlight_, count_;
    rt::Ptr<rt::Sprite> icon_;  // holds the picture about its centre
};

}  // namespace meta
