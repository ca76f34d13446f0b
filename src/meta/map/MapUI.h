#pragma once

#include "data/levels/MapData.h"
#include "runtime/display/Sprite.h"

namespace rt {
class TouchEvent;
}

namespace meta {

class LevelPage;

/// The level map: a page for each region, one more that announces further levels, and the pager bar.
class MapUI : public rt::Sprite {
public:
    static constexpr int countperPage = data::MapData::kLevelsPerRegion;

    static MapUI& getInstance();
    MapUI();

    /// The page now shown.
    static int curPage();
    static void setCurPage(int page);
    /// Whether the map next comes back one page further, as after the first win of a region's last level.
    static bool needToNextPage();
    static void setNeedToNextPage(bool need);
    /// The number of pages that hold levels.
    static int totalPage();

    /// Builds the pages, once, and chooses the page.
    void setData();
    /// Refills the pages from the stored one and hands them to the swiper.
    void addMainUIMove();
    /// A page has come to rest: stores it and shows its number.
    void restPageInfo();

private:
    void onTouch(rt::TouchEvent& event);
    void onClickCell(int level);
    void onClickPage();

    rt::Ptr<rt::Sprite> pageSpr_;
    rt::Ptr<LevelPage> p1_, p2_;
    rt::Ptr<rt::Sprite> bottomSpr_;
    rt::Ptr<rt::Node> leftArrow_, pageinfo_, rightArrow_;
};

}  // namespace meta
