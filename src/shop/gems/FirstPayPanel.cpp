#include "shop/gems/FirstPayPanel.h"

#include "data/save/Storage.h"
#include "data/tables/FirPayData.h"
#include "online/pay/PayManager.h"
#include "shop/gems/Checkout.h"
#include "shop/goods/GoodCell.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace shop {
namespace {

using namespace toolkit;

/// The title picture is drawn about its middle, so it is centred on the frame, its ribbon on the frame's top
/// edge; small enough that its gift and ribbon ends leave the leaves on the frame's top left corner in sight.
constexpr double kTitleY = 2;
constexpr double kTitleScale = 0.75;
constexpr rt::Rect kCard{0, 126, 560, 210};
/// Low enough that the count plates under the pictures keep clear of the band.
constexpr rt::Rect kBand{0, 268, 376, 50};
constexpr double kGoodsY = 192;
/// Large enough, with the row centred, that the goods pictures fill the card and stay on it.
constexpr double kGoodsScale = 0.3;
constexpr double kGoodsPitch = 136;
/// From the band's left edge to each price's left edge.
constexpr double kOldPriceX = 78;
constexpr double kNewPriceX = 260;
constexpr double kStrikeY = 20;
constexpr double kPriceScale = 0.8;
constexpr double kTipY = 350;
constexpr double kBuyY = 490;

rt::Ptr<rt::Node> price(const std::string& yuan) {
    return ui::freeText("YwlRedBtn", yuan + "元");
}

rt::Ptr<rt::Node> struckThrough(const rt::Ptr<rt::Node>& text) {
    auto struck = rt::make<rt::Sprite>();
    struck->addChild(text);
    const auto line = ui::icon(ICON_FIRPAY_LINE);
    line->setWidth(text->width());
    ui::put(struck, line, 0, kStrikeY);
    return struck;
}

}  // namespace

FirstPayPanel::FirstPayPanel() {
    const auto frame = add<Fwin>(Fwin::FIRSTPAY_PANEL);
    frame->getTitleBg()->removeFromParent();
    middle_ = frame->contentCenterX();
    ui::putCenteredX(this, ui::background(BG_WHITE_WH, kCard.width, kCard.height), middle_, kCard.y);
    ui::putCenteredX(this, ui::background(BG_DAILY_DAY, kBand.width, kBand.height), middle_, kBand.y);
    ui::onTap(ui::put(this, rt::make<SpeBtn>(BTN_GREEN, "购 买"), middle_, kBuyY), this, &FirstPayPanel::buy);
    ui::onTap(frame->getCloseBtn(), this, &FirstPayPanel::closePanel);
}

void FirstPayPanel::setData() {
    const bool first = payCodeId() == kFirstPack;
    if (!first) setPayCodeId(kSecondPack);
    const data::StarterPack& pack =
        first ? data::FirPayData::getShouChongData() : data::FirPayData::getChangWanData();

    ui::release(title_, goods_, oldPrice_, newPrice_, tip_);
    const auto title = ui::untouchable(ui::picture(first ? "firpaysc" : "firpaycw"));
    title_ = ui::putCenteredX(this, ui::scaled(title, kTitleScale), middle_, kTitleY);
    goods_ =
        ui::put(this, GoodCell::row(pack.goods, kGoodsScale, kGoodsPitch, kCard.width), middle_, kGoodsY);
    const double bandLeft = middle_ - kBand.width / 2;
    oldPrice_ = ui::put(this, ui::scaled(struckThrough(price(pack.old)), kPriceScale), bandLeft + kOldPriceX);
    newPrice_ = ui::put(this, ui::scaled(price(pack.rmb), kPriceScale), bandLeft + kNewPriceX);
    for (const auto& line : {oldPrice_, newPrice_}) ui::centerY(line, kBand.height, kBand.y);
    tip_ = ui::putCenteredX(this, ui::fitted(ui::text("SysYellow", pack.tip), kCard.width), middle_, kTipY);
}

void FirstPayPanel::GC() {
    ui::release(title_, goods_);
}

void FirstPayPanel::buy() {
    if (payCodeId() == kFirstPack ? data::Storage::loadFirstPay() : data::Storage::loadCWPay()) return;
    coverWhileBilling();
    online::PayManager::getInstance().purchase(std::to_string(payCodeId()));
}

}  // namespace shop
