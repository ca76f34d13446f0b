/*
 * Keeps two page views and two arrows in step with the shared ScreenMoveCenter. A derived panel
 * must call addPageArea before setPages, which fills the area and sets the arrows. active then
 * hands the views to the mover, onPageSettled reads the resting page back, and disappear lets the
 * mover go.
 */
#include "shop/paging/PagedPanel.h"

#include <algorithm>

#include "app/swipe/IMovePage.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace shop {
namespace {

using namespace toolkit;
using app::ScreenMoveCenter;

constexpr double kPageWidth = 530;
constexpr double kArrowRise = 20;

}  // namespace

void PagedPanel::addPageArea(const rt::Node& frame, rt::Point origin, const rt::Rect& clip,
                             ArrowPlaces arrows) {
    area_ = ui::put(this, rt::make<rt::Sprite>(), origin.x, origin.y);
    area_->setClipRect(clip);

    const double middleY = frame.height() / 2 - kArrowRise;
    left_ = ui::putCentered(this, ui::icon(ICON_PAGE_LEFT), 0, middleY);
    left_->setX(arrows.left);
    right_ = ui::putCentered(this, ui::icon(ICON_PAGE_RIGHT), 0, middleY);
    right_->setX(Fwin::WHITE_WIDTH - arrows.rightInset - right_->width());
    ui::onTap(left_, this, [] {
        // A tap during a turn is dropped, so no second turn is asked for before the first has come
        // to rest.
        if (!ScreenMoveCenter::isMovePage()) ScreenMoveCenter::backPage();
    });
    ui::onTap(right_, this, [] {
        if (!ScreenMoveCenter::isMovePage()) ScreenMoveCenter::nextPage();
    });
}

void PagedPanel::setPages(rt::Ptr<app::IMovePage> first, rt::Ptr<app::IMovePage> second, int count,
                          int page) {
    ui::release(first_, second_);
    first_ = area_->addChild(std::move(first));
    second_ = ui::put(area_, std::move(second), kPageWidth, 0);
    pageCount_ = count;
    // The upper bound is kept at 1 or more because clamp needs low <= high. With count 3, page 7
    // becomes 3; with count 0, page_ is 1 and both arrows are hidden.
    page_ = std::clamp(page, 1, std::max(1, count));
    first_->setPageNum(page_);
    restPageInfo();
}

double PagedPanel::width() const {
    return Fwin::WHITE_WIDTH;
}

void PagedPanel::active() {
    AUI::active();
    // With fewer than two pages there is nothing to turn, so the mover is never given these views.
    if (pageCount_ < 2) return;
    ScreenMoveCenter::addMove(first_, second_, kPageWidth, page_, pageCount_,
                              rt::guard(this, [this] { onPageSettled(); }));
}

void PagedPanel::disappear() {
    ScreenMoveCenter::clearMove();
}

void PagedPanel::onPageSettled() {
    page_ = ScreenMoveCenter::currentPage()->getPageNum();
    restPageInfo();
}

void PagedPanel::restPageInfo() {
    left_->setVisible(page_ > 1);
    right_->setVisible(page_ < pageCount_);
}

}  // namespace shop
