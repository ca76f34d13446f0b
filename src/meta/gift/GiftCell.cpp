#include "meta/gift/GiftCell.h"

#include <algorithm>
#include <numbers>

#include "toolkit/Ui.h"

namespace meta {
namespace {

using namespace toolkit;

constexpr double kLeft = -GiftCell::kWidth / 2.0;
constexpr double kTop = -GiftCell::kHeight / 2.0;
constexpr double kBottom = -kTop;

constexpr double kDotsShift = 14;
constexpr double kGemScale = 0.85;
constexpr double kPriceShift = -35;
constexpr double kPriceGap = 10;
constexpr double kUnlockScale = 0.8;

/// Keeps the ribbon 2 px inside the page clip above the rows.
constexpr double kRibbonOverhang = 3;
constexpr double kRibbonScale = 0.9;
constexpr double kValueScale = 0.38;
/// The centres of the ribbon's word and number, from the row's corner: on the middle of the ribbon's band.
constexpr rt::Point kWorthAt{27, 60};
constexpr rt::Point kValueAt{59, 27};

constexpr rt::Point kPackInset{2, 8};

/// Keeps a line of three goods clear of the row's right rim.
constexpr double kGoodsMiddle = 66;
constexpr double kGoodsPitch = 160;
/// Between the outer centres: draws a line of three goods closer, so that it ends left of the row's rim.
constexpr double kWidestGoodsSpan = 268;
constexpr double kGoodsScale = 0.9;
constexpr double kGoodsPictureScale = 0.36;
constexpr double kBadgeScale = 0.9;
constexpr rt::Point kBadgeAt{34, 44};
/// Leaves a gap between the plus and the pictures in a line of three goods.
constexpr double kPlusScale = 0.7;
/// The share of the badge's width that lies inside its rim, where the count must stay.
constexpr double kBadgeFace = 0.72;

rt::Ptr<rt::Sprite> goodsCell(const data::GoodsCount& goods) {
    auto cell = rt::make<rt::Sprite>();
    ui::putCentered(cell, ui::scaled(ui::goodsPicture(goods.id), kGoodsPictureScale));
    const auto badge =
        ui::putCentered(cell, ui::scaled(ui::icon(ICON_LV_POINT), kBadgeScale), kBadgeAt.x, kBadgeAt.y);
    ui::putOn(cell, ui::fitted(ui::number("GreenNum", goods.num), badge->width() * kBadgeFace), badge, 0, -1);
    return ui::scaled(cell, kGoodsScale);
}

/// Adds a node that is turned anticlockwise about its centre.
void putTurned(rt::Container& parent, const rt::Ptr<rt::Node>& node, rt::Point centre, double radians) {
    if (!node) return;
    node->centerPivot();
    node->setRotation(-radians);
    ui::put(&parent, node, kLeft + centre.x, kTop + centre.y);
}

}  // namespace

void GiftCell::setData(const data::GiftOffer* offer) {
    removeChildren(true);
    setVisible(offer != nullptr);
    isBuying_ = false;
    id_ = offer ? offer->id : 0;
    cost_ = offer ? offer->cost : 0;
    if (!offer) return;

    ui::putCentered(this, ui::background(BG_WHITE_WH, kWidth, kHeight));
    const auto band = ui::background(BG_BLUE_W, kWidth);
    ui::put(this, band, kLeft, kBottom - band->height());
    ui::putCenteredX(this, ui::icon(ICON_DUAN_DIAN), kDotsShift, band->y());
    addPrice(band->bounds().center().y);
    addRibbon(offer->value);
    addPackPicture(offer->grade);
    addGoods(offer->goods, (kTop + band->y()) / 2);
}

void GiftCell::addPrice(double bandMiddle) {
    const auto gem = ui::scaled(ui::icon(ICON_JEWEL_SMALL), kGemScale);
    const auto cost = ui::number("Blue", cost_);
    double x = kPriceShift - (gem->width() + cost->width()) / 2;
    for (const rt::Ptr<rt::Node>& part :
         {rt::Ptr<rt::Node>(gem), cost, ui::scaled(ui::text("Blue", "解锁"), kUnlockScale)}) {
        ui::put(this, part, x, bandMiddle - part->height() / 2);
        x += part->width() + kPriceGap;
    }
}

void GiftCell::addRibbon(int value) {
    using std::numbers::pi;
    ui::put(this, ui::scaled(ui::picture("libaoywbg"), kRibbonScale), kLeft - kRibbonOverhang,
            kTop - kRibbonOverhang);
    putTurned(*this, ui::scaled(ui::picture("libaojiazhi"), kRibbonScale), kWorthAt, pi / 2);
    putTurned(*this, ui::scaled(ui::number("Orange", value), kValueScale), kValueAt, pi / 4);
}

void GiftCell::addPackPicture(int grade) {
    const auto rays = ui::icon(ICON_LIBAO_BG);
    ui::put(this, rays, kLeft + kPackInset.x, kBottom - kPackInset.y - rays->height());
    ui::putOn(this, ui::icon(ICON_LIBAO_1 + std::clamp(grade, 1, 3) - 1), rays);
}

void GiftCell::addGoods(const std::vector<data::GoodsCount>& goods, double middleY) {
    const double gaps = static_cast<double>(goods.size()) - 1;
    const double pitch = std::min(kGoodsPitch, kWidestGoodsSpan / std::max(gaps, 1.0));
    double x = kGoodsMiddle - pitch * gaps / 2;
    for (const data::GoodsCount& entry : goods) {
        if (&entry != &goods.front())
            ui::putCentered(this, ui::scaled(ui::icon(ICON_PLUS), kPlusScale), x - pitch / 2, middleY);
        ui::put(this, goodsCell(entry), x, middleY);
        x += pitch;
    }
}

}  // namespace meta
