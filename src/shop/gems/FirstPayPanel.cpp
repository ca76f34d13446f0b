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

constexpr double kTitleY = -10;
constexpr double kTitleScale = 0.9;
constexpr rt::Rect kCard{0, 126, 548, 210};
constexpr rt::Rect kBand{0, 268, 376, 50};
constexpr double kGoodsY = 194;
constexpr double kGoodsScale = 0.3;
constexpr double kGoodsPitch = 136;
constexpr double kPriceShift = 88;
constexpr double kPriceScale = 0.8;
constexpr double kTipY = 356;
constexpr double kBuyY = 490;

rt::Ptr<rt::Node> price(const std::string& yuan) {
    return ui::freeText("YwlRedBtn", yuan + "元");
}

rt::Ptr<rt::Node> struckThrough(const rt::Ptr<rt::Node>& text) {
    auto struck = rt::make<rt::Sprite>();
    struck->addChild(text);
    const auto line = ui::icon(ICON_FIRPAY_LINE);
    line->setWidth(text->width());
    ui::putOn(struck, line, text);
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
    oldPrice_ = ui::putCentered(this, ui::scaled(struckThrough(price(pack.old)), kPriceScale),
                                middle_ - kPriceShift, kBand.center().y);
    newPrice_ = ui::putCentered(this, ui::scaled(price(pack.rmb), kPriceScale), middle_ + kPriceShift,
                                kBand.center().y);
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
