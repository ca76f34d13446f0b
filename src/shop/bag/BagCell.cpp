/*
 * Draws one backpack slot in layers: card, well, picture, plate and count. The constructor lays
 * the fixed parts, while setData() swaps the picture and count and keeps the entry, from which a
 * panel learns what a tapped slot holds.
 */
#include "shop/bag/BagCell.h"

#include "runtime/core/Log.h"
#include "toolkit/Ui.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr int kWellWidth = 201;
constexpr int kWellHeight = 190;
/// Centred across the card, and raised to leave room for the plate.
constexpr double kWellRaise = 7;
constexpr double kPlateInset = 8;
constexpr double kPlateY = 165;
constexpr double kCountShift = 12;
constexpr double kCountY = 172;
constexpr double kWidestCount = 90;
constexpr double kGoodsScale = 0.48;

rt::Ptr<rt::Node> packIcon(int grade) {
    constexpr int kIcons[] = {ICON_LIBAO_1, ICON_LIBAO_2, ICON_LIBAO_3};
    // Grades count from 1, so grade 3 takes the icon at index 2.
    if (grade >= 1 && grade <= std::ssize(kIcons)) return ui::icon(kIcons[grade - 1]);
    rt::log("The backpack has no picture for a pack of grade {}", grade);
    return nullptr;
}

}  // namespace

BagCell::BagCell() {
    const auto card = addChild(ui::background(BG_WHITE_WH, kSize, kSize));
    well_ = ui::putOn(this, ui::background(BG_BLUE_WH, kWellWidth, kWellHeight), card, 0, -kWellRaise);
    plate_ = addChild(ui::icon(ICON_BAG_DI));
    plate_->setPosition(kSize - plate_->width() - kPlateInset, kPlateY);
}

void BagCell::setData(const BagEntry& entry) {
    // Slots are reused from page to page, so the last picture and count have to go first.
    removeIconAndNum();
    entry_ = entry;
    const auto* goods = std::get_if<data::GoodsCount>(&entry);
    picture_ = goods ? ui::scaled(ui::goodsPicture(goods->id), kGoodsScale)
                     : packIcon(std::get<data::GiftOffer>(entry).grade);
    ui::putOn(this, picture_, well_);
    // The plate is older than the new picture; adding it again puts it after the picture, and the
    // count follows both.
    addChild(plate_);
    // A pack is a single piece and shows 1.
    count_ = ui::putOn(this, ui::fitted(ui::number("Blue", goods ? goods->num : 1), kWidestCount), plate_,
                       kCountShift);
    if (count_) count_->setY(kCountY);
}

void BagCell::removeIconAndNum() {
    entry_.reset();
    ui::release(picture_, count_);
}

int BagCell::getItemId() const {
    const auto* goods = entry_ ? std::get_if<data::GoodsCount>(&*entry_) : nullptr;
    return goods ? goods->id : 0;
}

}  // namespace shop
