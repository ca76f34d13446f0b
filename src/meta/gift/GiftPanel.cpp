/*
 * Shows the unbought gift packs three to a page and sells the one that is tapped. setData builds
 * the page views and active arms the shared ScreenMoveCenter with them; a purchase repeats both
 * steps, since it replaces the views. The static functions decide on the gift button and announce
 * new packs without needing a panel. GiftOffers holds the rules and the saved list, so the pages
 * are always built from a fresh reading of it.
 */
#include "meta/gift/GiftPanel.h"

#include "app/MainValue.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "meta/gift/GiftCell.h"
#include "meta/gift/GiftOffers.h"
#include "meta/gift/GiftPage.h"
#include "meta/topbar/TopBar.h"
#include "runtime/core/Clock.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"
#include "toolkit/panel/TiShiUI.h"

namespace meta {
namespace {

using namespace toolkit;
using app::ScreenMoveCenter;

constexpr double kFrameX = 20;
constexpr rt::Point kPagesAt{56, 100};
constexpr double kPageWidth = 530;
/// Reaches above the rows for the ribbons' overhang, but not to the left, where the page before ends.
constexpr rt::Rect kPageClip{0, -5, GiftCell::kWidth, GiftPage::kRows* GiftPage::kRowPitch + 15};
constexpr double kLeftArrowX = 2;
constexpr double kRightArrowEdge = 640;
constexpr double kArrowRise = 20;
constexpr double kDotsY = 834;
constexpr double kDotPitch = 30;

constexpr double kTappedScale = 0.8;
constexpr double kPurchaseDelaySeconds = 0.3;

}  // namespace

bool GiftPanel::isSecondDay() {
    const auto last = data::Storage::getSysDate();
    const rt::LocalTime now = rt::localTime();
    return last && (now.year > last->year || now.month > last->month || now.day > last->day);
}

GiftPanel::GiftPanel() {
    const auto frame = ui::put(this, rt::make<Fwin>(Fwin::BAG_PACK, "解锁礼包"), kFrameX);
    pageArea_ = ui::put(this, rt::make<rt::Sprite>(), kPagesAt.x, kPagesAt.y);
    pageArea_->setClipRect(kPageClip);
    // Under the middle of the rows.
    dots_ = ui::put(this, rt::make<rt::Sprite>(), kFrameX + frame->contentCenterX(), kDotsY);

    leftArrow_ = ui::put(this, ui::icon(ICON_PAGE_LEFT), kLeftArrowX);
    rightArrow_ = addChild(ui::icon(ICON_PAGE_RIGHT));
    rightArrow_->setX(kRightArrowEdge - rightArrow_->width());
    for (const auto& arrow : {leftArrow_, rightArrow_}) ui::centerY(arrow, frame->height(), -kArrowRise);

    ui::onTap(frame->getCloseBtn(), this, &GiftPanel::removeFromShowList);
    addEventListener(rt::TouchEvent::TOUCH, this, &GiftPanel::onTouch);
}

// More than a query: on a new day it also refills the lives and renews the offers. renew stores
// today's date, so later calls that day only look for unbought packs.
bool GiftPanel::needShowGiftBtn() {
    if (!isSecondDay()) return !GiftOffers::unbought().empty();
    data::user().setCurrentLife(data::kLifeCap);
    GiftOffers::renew(data::user().getMaxLevel());
    return true;
}

bool GiftPanel::checkHasGetBag() {
    // Runs once for each new pack, so two new packs add to the gift button's icon twice. The flag
    // returned below may also be set from earlier, with nothing new this time.
    for (int added = GiftOffers::offerUpTo(app::mainValue().SELECTED_LEVEL()); added > 0; --added) {
        TiShiUI::setNEED_SHOWLIBAO(true);
        TopBar::getInstanse().addBottomBtnIcon(TopBar::GIFT_TYPE);
    }
    return TiShiUI::NEED_SHOWLIBAO();
}

void GiftPanel::setData() {
    TopBar::setGIFT_NUM(0);
    buildPages();
}

// The swiper is armed here and not in setData, because armSwiper needs the panel to be showing and
// on top.
void GiftPanel::active() {
    AUI::active();
    armSwiper();
}

double GiftPanel::width() const {
    return Fwin::WHITE_WIDTH + 2 * kFrameX;
}

void GiftPanel::buildPages() {
    const auto offers = GiftOffers::unbought();
    // Rounds up: 6 offers make 2 pages, 7 make 3, and none make 0.
    pageCount_ = (static_cast<int>(offers.size()) + GiftPage::kRows - 1) / GiftPage::kRows;
    page_ = 1;
    ui::release(firstView_, secondView_);
    firstView_ = pageArea_->add<GiftPage>(offers);
    firstView_->setPageNum(page_);
    // Built only when there is something to swipe to; armSwiper takes a null second view as a
    // single page. Its rows stay hidden until it is given a page number.
    if (pageCount_ > 1) secondView_ = pageArea_->add<GiftPage>(offers);
    showPageIndicator();
}

void GiftPanel::armSwiper() {
    // A panel that lies over this one, or comes after it, may have pages of its own.
    if (!secondView_ || !isUp() || app::PanelManager::getInstance().topPanel() != this) return;
    ScreenMoveCenter::addMove(firstView_, secondView_, kPageWidth, page_, pageCount_, rt::guard(this, [this] {
                                  // Either view may be in front after a move, so the number is
                                  // read from the swiper's current one.
                                  page_ = ScreenMoveCenter::currentPage()->getPageNum();
                                  showPageIndicator();
                              }));
}

void GiftPanel::showPageIndicator() {
    leftArrow_->setVisible(page_ > 1);
    rightArrow_->setVisible(page_ < pageCount_);
    dots_->removeChildren(true);
    if (pageCount_ < 2) return;
    for (int page = 1; page <= pageCount_; ++page) {
        // Spreads the dots evenly about the middle: three pages give -30, 0 and 30, four give -45,
        // -15, 15 and 45.
        ui::putCentered(dots_, ui::icon(page == page_ ? ICON_LV_POINT_BG : ICON_LV_POINT_SMALL),
                        kDotPitch * (page - (pageCount_ + 1) / 2.0));
    }
}

void GiftPanel::onTouch(rt::TouchEvent& event) {
    // Taps that end while the pages are moving are dropped, so no row is bought in mid-swipe.
    if (!event.endedOn(this) || !isUp() || ScreenMoveCenter::isMovePage()) return;
    if (event.endedOn(leftArrow_)) return ScreenMoveCenter::backPage();
    if (event.endedOn(rightArrow_)) return ScreenMoveCenter::nextPage();
    if (auto* row = event.endedOnA<GiftCell>()) onRowTapped(*row);
}

void GiftPanel::onRowTapped(GiftCell& row) {
    // A second tap during the 0.3 s wait is ignored, on this row or another, so a double tap buys
    // one pack.
    if (purchase_.pending()) return;
    row.setScale(kTappedScale);
    rt::tween(&row, kPurchaseDelaySeconds).scale(1);
    // By then the row may show another pack, or be gone.
    purchase_ = rt::delayedCall(this, kPurchaseDelaySeconds, [this, packId = row.getId()] { buy(packId); });
}

void GiftPanel::buy(int packId) {
    const GiftOffers::Purchase outcome = GiftOffers::buy(packId);
    // The gems panel lies on top, where armSwiper would refuse, so the swiper is armed again from
    // its callback. If this panel has closed during the wait, no gems panel opens.
    if (outcome == GiftOffers::Purchase::TooFewGems && isUp())
        app::PanelManager::getInstance().addBuyGemsPanel(rt::guard(this, [this] { armSwiper(); }));
    if (outcome != GiftOffers::Purchase::Made) return;

    const bool soldOut = GiftOffers::unbought().empty();
    TopBar::getInstanse().addBottomBtnIcon(TopBar::BAG_TYPE);
    if (soldOut) TopBar::getInstanse().enableGiftBtn(false);
    // A purchase can go through after the panel has closed; the top bar is still updated, but
    // there are no pages to rebuild.
    if (!isUp()) return;
    buildPages();
    // buildPages has released the views the swiper was given, so it needs the new ones. With
    // everything sold there is no second view, this does nothing, and the panel closes.
    armSwiper();
    if (soldOut) removeFromShowList();
}

bool GiftPanel::isUp() const {
    return app::PanelManager::getInstance().isShowing(this);
}

}  // namespace meta
