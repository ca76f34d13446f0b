#pragma once

#include "data/tables/GiftKit.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"
#include "toolkit/panel/AUI.h"

namespace rt {
class TouchEvent;
}

namespace meta {

class GiftCell;
class GiftPage;

/// The window of the gift packs on offer, three to a page. It also runs the daily reset.
class GiftPanel : public toolkit::AUI {
public:
    static GiftPanel& getInstance() { return rt::scoped<GiftPanel>(); }

    static void initXML(const pugi::xml_node& section) { data::GiftKit::initXML(section); }
    static const data::GiftPacks& getXML() { return data::GiftKit::getXML(); }
    /// True when the year, the month or the day of the month is greater than at the last daily reset.
    static bool isSecondDay();

    GiftPanel();

    /// On a new day, sets the lives to 10 and renews the offers. True when the gift button is to show.
    bool needShowGiftBtn();
    /// Offers the packs that the level just played has reached. True when the gift tip is due.
    bool checkHasGetBag();

    /// Builds the pages, before each opening.
    void setData();
    void active() override;
    double width() const override;

private:
    void buildPages();
    void armSwiper();
    void showPageIndicator();
    void onTouch(rt::TouchEvent& event);
    void onRowTapped(GiftCell& row);
    void buy(int packId);
    bool isUp() const;

    rt::Ptr<rt::Sprite> pageArea_, dots_;
    rt::Ptr<rt::Node> leftArrow_, rightArrow_;
    rt::Ptr<GiftPage> firstView_, secondView_;
    int pageCount_ = 0;
    int page_ = 1;
    rt::Timer purchase_;
};

}  // namespace meta
