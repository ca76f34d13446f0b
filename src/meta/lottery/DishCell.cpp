/*
 * Draws one prize of the dish as a card, a highlight, a picture and a count. The highlight's
 * visibility is itself the lit state, so no separate flag can fall out of step with it.
 */
#include "meta/lottery/DishCell.h"

#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"

namespace meta {
namespace {

using namespace toolkit;

constexpr int kColumns = 3;
/// Centres the grid on the parchment, and clear of the title banner above it.
constexpr rt::Point kGridAt{25, 108};
constexpr double kRowOverlap = 4;
constexpr rt::Point kMiddle{DishCell::kWidth / 2.0, DishCell::kHeight / 2.0};

constexpr double kHighlightScale = 0.9;
constexpr double kPictureScale = 0.42;
constexpr double kBulkyPictureScale = 0.4;
constexpr double kCountScale = 0.45;
constexpr rt::Point kCountAt{140, 4};

constexpr double kPopFrom = 0.8;
constexpr double kPopTo = 1.2;
constexpr double kPopSeconds = 0.3;

rt::Ptr<rt::Image> pictureOf(int id) {
    if (id == DishPrize::kGems) return ui::picture("dishibaoshi");
    const bool bulky = id == data::GoodsId::kBomb || id == data::GoodsId::kHammer;
    return ui::scaled(ui::goodsPicture(id), bulky ? kBulkyPictureScale : kPictureScale);
}

}  // namespace

// Place 5 is row 1, column 2, so x = 25 + 186 * 2 = 397 and y = 108 + (196 - 4) * 1 = 300.
rt::Point DishCell::cornerOf(int place) {
    const int row = place / kColumns;
    return {kGridAt.x + kWidth * (place % kColumns), kGridAt.y + (kHeight - kRowOverlap) * row};
}

DishCell::DishCell() {
    addChild(ui::background(BG_WHITE_WH, kWidth, kHeight));
    highlight_ =
        ui::putCentered(this, ui::scaled(ui::icon(ICON_CHOUZHONG_BG), kHighlightScale), kMiddle.x, kMiddle.y);
    // A refill swaps the picture inside this holder, while the pop scales the holder itself.
    icon_ = ui::put(this, rt::make<rt::Sprite>(), kMiddle.x, kMiddle.y);
}

void DishCell::setData(const DishPrize& prize, int place) {
    prize_ = prize;
    setPosition(cornerOf(place));
    icon_->removeChildren(true);
    ui::putCentered(icon_, pictureOf(prize.id));
    ui::release(count_);
    count_ =
        ui::put(this, ui::scaled(ui::number("PageNum", prize.count), kCountScale), kCountAt.x, kCountAt.y);
    tween(false);
}

void DishCell::tween(bool lit) {
    highlight_->setVisible(lit);
    // Undoes the pop, which leaves the icon at 1.2. Lighting a cell does not touch the scale.
    if (!lit) icon_->setScale(1);
}

void DishCell::scaleIcon() {
    icon_->setScale(kPopFrom);
    rt::tween(icon_, kPopSeconds).scale(kPopTo);
}

}  // namespace meta
