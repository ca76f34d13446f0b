#pragma once

#include <vector>

#include "app/swipe/IMovePage.h"

namespace rt {
class Armature;
}

namespace meta {

class MapLevelMark;

/// One page of the map: the marks of a region and its lock, or the announcement of more levels.
class LevelPage : public app::IMovePage {
public:
    LevelPage();

    int getPageNum() const override { return page_; }
    void setPageNum(int page) override;

    bool hasLock() const { return lock_ != Lock::None; }
    /// The region before this one is finished, so only the gate stands in the way.
    bool getIsGoldLock() const { return lock_ == Lock::Gold; }
    /// Shows the lock that the player's progress calls for.
    void setLockImgVis();

private:
    enum class Lock { None, Gold, Grey };

    static Lock lockOf(int page);
    void buildGrid(rt::Point middle, double pageWidth);
    void buildAnnouncement(double middleX);

    int page_ = 0;
    Lock lock_ = Lock::None;
    rt::Ptr<rt::Sprite> cellContainer_;
    std::vector<rt::Ptr<MapLevelMark>> marks_;
    std::vector<rt::Ptr<rt::Armature>> lianas_;
    rt::Ptr<rt::Armature> lockArma_;
    rt::Ptr<rt::Sprite> newLvfontSpr_;
};

}  // namespace meta
