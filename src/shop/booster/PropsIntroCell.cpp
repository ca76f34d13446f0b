/*
 * Lays out one row: the picture on the left, the name and the description beside it, all on a
 * background that is made once, in the constructor. resetData swaps everything but the background
 * and may be called repeatedly. GC drops the background too, so it ends the row's use.
 */
#include "shop/booster/PropsIntroCell.h"

#include "data/tables/Goods.h"
#include "shop/booster/BoosterDialog.h"
#include "toolkit/Ui.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr double kPictureX = 20;
constexpr double kPictureSize = 84;
constexpr rt::Point kName{115, 14};
// It has the same x as the name, so that the two texts line up.
constexpr rt::Point kDescription{115, 58};
constexpr int kDescriptionWidth = 350;

}  // namespace

PropsIntroCell::PropsIntroCell() : background_(addChild(ui::background(BG_GOODS_LONG))) {}

void PropsIntroCell::resetData(const data::Goods& goods) {
    ui::release(picture_, name_, description_);
    picture_ = ui::put(this, boosterPicture(goods, kPictureSize), kPictureX, 0);
    // The row's height is taken from the background, not from the texts.
    ui::centerY(picture_, ui::heightOf(background_));
    name_ = ui::put(this, ui::text("SysGreen", goods.name), kName.x, kName.y);
    description_ = ui::put(this, ui::freeText("Blue", goods.des, kDescriptionWidth, "L", 0, -1),
                           kDescription.x, kDescription.y);
}

void PropsIntroCell::GC() {
    ui::release(picture_, name_, description_, background_);
}

}  // namespace shop
