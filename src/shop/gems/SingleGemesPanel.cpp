/*
 * Draws one gem pack as a square card and starts its purchase. The constructor looks the pack up
 * and stacks the background, picture, bonus corner, count and price in that order, so that later
 * parts lie over earlier ones. The window that holds the card calls onBuy on a tap, which covers
 * the screen, plays a press effect and passes the pack's id to the payment manager.
 */
#include "shop/gems/SingleGemesPanel.h"

#include "data/tables/ShopKit.h"
#include "foundation/DriverUtil.h"
#include "foundation/Util.h"
#include "online/pay/PayManager.h"
#include "runtime/core/Log.h"
#include "runtime/tween/Tween.h"
#include "shop/gems/Checkout.h"
#include "toolkit/Ui.h"

namespace shop {
namespace {

using namespace toolkit;
using foundation::Util;

constexpr double kMiddle = SingleGemesPanel::kSize / 2.0;
/// Raised, so that the taller pictures stay clear of the price bar.
constexpr rt::Point kPictureCenter{kMiddle + 4, kMiddle - 15};
constexpr double kPictureScale = 0.95;
/// Right-aligned, so that a count of any length keeps to the corner.
constexpr rt::Point kCountTopRight{228, 2};
constexpr double kCountScale = 0.45;
constexpr double kPriceScale = 0.95;
constexpr double kPriceCenterX = 120;
constexpr double kPriceBottomGap = 19;

// The ribbon, its label and its number lie along the ribbon's diagonal only at these three points.
constexpr rt::Point kCorner{-8, -8};
constexpr rt::Point kCornerLabel{4, 26};
constexpr rt::Point kExtraCenter{60, 26};
constexpr double kExtraScale = 0.38;
// In radians, about -45 degrees.
constexpr double kExtraTurn = -0.785;

constexpr double kPressedScale = 0.8;
constexpr double kPressSeconds = 0.3;

/// The picture of a row's picture number, 1 to 6.
rt::Ptr<rt::Image> packPicture(const std::string& icon) {
    constexpr std::string_view kPictures[] = {"gems_2",   "baoshi05", "baoshi04",
                                              "baoshi03", "baoshi02", "baoshi01"};
    const int number = foundation::toInt(icon);
    // The numbers start at 1 and the array at 0, so "3" picks "baoshi04". Anything outside 1 to 6
    // is logged and gives no picture.
    if (number >= 1 && number <= std::ssize(kPictures)) return ui::picture(kPictures[number - 1]);
    rt::log("The gem shop has no picture number \"{}\"", icon);
    return nullptr;
}

}  // namespace

SingleGemesPanel::SingleGemesPanel(int shopId) : shopId_(shopId) {
    const data::Shop* pack = data::ShopKit::getShopById(shopId);
    // An id without a record leaves the card empty.
    if (!pack) return;
    // With the pivot in the middle, the card shrinks towards its middle when pressed, and the
    // position the shop gives it is that of its middle.
    setPivot(kMiddle, kMiddle);
    addChild(ui::background(BG_WHITE_WH, kSize, kSize));
    ui::putCentered(this, ui::scaled(packPicture(pack->ICON()), kPictureScale), kPictureCenter.x,
                    kPictureCenter.y);
    // A pack without extra gems has no ribbon.
    if (pack->Sount() > 0) addBonusCorner(pack->Sount());
    const auto count = ui::scaled(ui::text("PageNum", Util::numFormat(pack->Count())), kCountScale);
    // The x is worked out from the right edge: a count 60 wide starts at 228 - 60 = 168.
    ui::put(this, count, kCountTopRight.x - count->width(), kCountTopRight.y);
    addPrice(pack->Price());
}

void SingleGemesPanel::addBonusCorner(int extra) {
    ui::put(this, ui::picture("libaoywbg"), kCorner.x, kCorner.y);
    ui::put(this, ui::picture("neizengfont"), kCornerLabel.x, kCornerLabel.y);
    const auto number = ui::freeText("Orange", Util::numFormat(extra));
    // The pivot is centred so that the number turns about its own middle and kExtraCenter gives
    // the place of that middle.
    number->centerPivot();
    number->setRotation(kExtraTurn);
    ui::put(this, ui::scaled(number, kExtraScale), kExtraCenter.x, kExtraCenter.y);
}

void SingleGemesPanel::addPrice(double yuan) {
    const auto bar = ui::background(BG_BLUE_W, kSize);
    // The bar sits on the card's bottom edge, whatever the height of its picture.
    ui::put(this, bar, 0, kSize - bar->height());
    // This reads the bar's y, so the bar has to be placed first.
    ui::putCenteredX(this, ui::icon(ICON_DUAN_DIAN), kMiddle, bar->y());
    const auto price = ui::scaled(ui::freeText("Blue", fmt::format("{}元", yuan)), kPriceScale);
    // Measured from the bottom, so that the price ends 19 above the card's edge at any text
    // height.
    ui::putCenteredX(this, price, kPriceCenterX, kSize - kPriceBottomGap - ui::heightOf(price));
}

void SingleGemesPanel::onBuy() {
    coverWhileBilling();
    // The card jumps to 0.8 of its size at once and grows back over 0.3 s.
    setScale(kPressedScale);
    rt::tween(this, kPressSeconds).scale(1);
    // On iOS this starts no purchase, while the cover and the press effect run on every platform.
    if (!foundation::DriverUtil::isiOS()) online::PayManager::getInstance().purchase(std::to_string(shopId_));
}

}  // namespace shop
