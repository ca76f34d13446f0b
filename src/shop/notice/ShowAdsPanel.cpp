/*
 * Builds the notice window: a frame with two ways to close it and, when a notice list exists, a
 * scrolling column of cells. removeComplete disposes all children after the window has left, and
 * setData builds nothing, so initUI must run before the next showing.
 */
#include "shop/notice/ShowAdsPanel.h"

#include "data/tables/Notice.h"
#include "shop/notice/NoticeCell.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"
#include "toolkit/widget/ScrollBar.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr double kListY = 130;
constexpr double kListHeight = 600;
constexpr double kCellGap = 50;
constexpr double kOkY = 790;

}  // namespace

void ShowAdsPanel::initUI() {
    removeChildren(true);
    const auto frame = add<Fwin>(Fwin::BAG_PACK, ui::tr("ShowAdsPanel_title"));
    const double middle = frame->contentCenterX();
    const auto ok = ui::put(this, rt::make<SpeBtn>(BTN_GREEN, ui::tr("button_ok")), middle, kOkY);
    ui::onTap(ok, this, &ShowAdsPanel::removeFromShowList);
    ui::onTap(frame->getCloseBtn(), this, &ShowAdsPanel::removeFromShowList);

    const auto& notices = data::Notice::getInstanse().getNoticeList();
    // Both buttons are wired by now, so a window without a list can still be closed.
    if (!notices) return;
    // The cells differ in height, so the list takes them as one tall line.
    const auto column = rt::make<rt::Sprite>();
    double y = 0;
    for (const data::NoticeData& notice : *notices) {
        // A cell is centred on its origin, hence the x of half the width. Heights of 100 and 200
        // put the cells at 0 and 150 and leave y at 400, the length given to the scroll bar, last
        // gap included.
        y += ui::put(column, rt::make<NoticeCell>(notice), NoticeCell::kWidth / 2.0, y)->height() + kCellGap;
    }
    const auto list = rt::make<ScrollBar>(NoticeCell::kWidth, kListHeight, y);
    list->addToScrollBar(column);
    ui::put(this, list, middle - NoticeCell::kWidth / 2.0, kListY);
}

void ShowAdsPanel::removeComplete() {
    AUI::removeComplete();
    removeChildren(true);
}

}  // namespace shop
