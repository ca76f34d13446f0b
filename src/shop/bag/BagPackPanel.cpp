/*
 * Pages through the player's goods and gift packs and opens the detail of a tapped slot. Opening
 * the panel, using an item and opening a pack all go through fill(), which gathers the entries
 * afresh and makes new page cells. While a detail is up the backpack takes no touches and lies
 * under a veil, which active() removes when the detail has closed.
 */
#include "shop/bag/BagPackPanel.h"

#include "app/swipe/ScreenMoveCenter.h"
#include "app/ui/PanelManager.h"
#include "app/ui/Veil.h"
#include "data/DataManager.h"
#include "data/tables/GoodData.h"
#include "meta/topbar/TopBar.h"
#include "online/stats/StatisticsManagerNew.h"
#include "runtime/core/Log.h"
#include "shop/bag/PageCell.h"
#include "shop/bag/ShowGoodsPanel.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace shop {
namespace {

using namespace toolkit;
using data::user;

/// Low enough that the top row of slots clears the title ribbon; the dots follow the pages down.
constexpr rt::Point kPages{58, 86};
constexpr rt::Rect kPageClip{0, 0, 484, 745};
constexpr PagedPanel::ArrowPlaces kArrows{-5, 14};
constexpr double kDotsY = 836;
constexpr double kDotPitch = 30;

std::vector<BagEntry> ownedEntries() {
    std::vector<BagEntry> entries;
    const data::OwnedGoods items = user().getUserItems();
    for (const int id : items.keys()) {
        const int count = items.getOr(id);
        // Goods may be listed with none left; they get no slot.
        if (count <= 0) continue;
        if (data::GoodData::getGood(id)) {
            entries.emplace_back(data::GoodsCount{id, count});
        } else {
            rt::log("The backpack leaves out goods {}, which has no record", id);
        }
    }
    for (const data::GiftOffer& pack : user().getBagPack().values()) entries.emplace_back(pack);
    return entries;
}

}  // namespace

BagPackPanel::BagPackPanel() {
    const auto frame = add<Fwin>(Fwin::BAG_PACK, "背 包");
    middle_ = frame->contentCenterX();
    close_ = frame->getCloseBtn();
    addPageArea(*frame, kPages, kPageClip, kArrows);
    dots_ = add<rt::Sprite>();
    addEventListener(rt::TouchEvent::TOUCH, this, &BagPackPanel::onTouch);
}

void BagPackPanel::setData() {
    ui::release(veil_);
    fill(1);
}

void BagPackPanel::fill(int page) {
    meta::TopBar::setBAG_NUM(0);
    const std::vector<BagEntry> entries = ownedEntries();
    // Rounds up: with 6 slots a page, 13 entries give 18 / 6 = 3 pages, and no entries give 5 / 6
    // = 0.
    const int count =
        (static_cast<int>(entries.size()) + PageCell::NUM_PER_PAGE - 1) / PageCell::NUM_PER_PAGE;
    // Each cell gets the whole list, so either can turn to any page by its number.
    setPages(rt::make<PageCell>(entries), rt::make<PageCell>(entries), count, page);
}

void BagPackPanel::setUseTili(int goodsId) {
    using Statistics = online::StatisticsManagerNew;
    // The item has to be taken before fill() reads the goods again, or its slot would show the old
    // count.
    user().setItems(goodsId, 1, false);
    Statistics::consumeOG(Statistics::ConsumeLife, goodsId, 1);
    fill(page());
}

void BagPackPanel::refreshUI() {
    fill(page());
}

void BagPackPanel::restPageInfo() {
    PagedPanel::restPageInfo();
    dots_->removeChildren(true);
    if (pageCount() < 2) return;
    // The row of dots is centred under the pages, on the parchment's middle.
    for (int dot = 1; dot <= pageCount(); ++dot) {
        // Dots lie evenly about the middle: three pages give offsets of -30, 0 and 30, two give
        // -15 and 15, for which the division must keep its half.
        ui::putCentered(dots_, ui::icon(dot == page() ? ICON_LV_POINT_BG : ICON_LV_POINT_SMALL),
                        middle_ + (dot - (pageCount() + 1) / 2.0) * kDotPitch, kDotsY);
    }
}

void BagPackPanel::onTouch(rt::TouchEvent& event) {
    // A touch that ends while a page is moving belongs to the swipe and opens nothing.
    if (!event.endedOn(this) || app::ScreenMoveCenter::isMovePage()) return;
    if (event.endedOn(close_)) return removeFromShowList();

    const BagCell* slot = event.endedOnA<BagCell>();
    if (slot && slot->getGoods()) showDetail(*slot->getGoods());
}

void BagPackPanel::showDetail(const BagEntry& entry) {
    ShowGoodsPanel& detail = ShowGoodsPanel::getInstance();
    // Both checks come before the backpack is blocked: without a detail window there would be
    // nothing whose closing calls active().
    if (!app::PanelManager::getInstance().prepareToShow(&detail) || !detail.setData(entry)) return;
    // The detail window is smaller than the backpack, whose rim would otherwise stay bright and live.
    setTouchable(false);
    veil_ = add<app::Veil>();
    // The panel need not lie at the screen's origin, so the veil is moved back to it.
    veil_->setPosition(globalToLocal({0, 0}));
    detail.show();
}

void BagPackPanel::active() {
    ui::release(veil_);
    PagedPanel::active();
}

}  // namespace shop
