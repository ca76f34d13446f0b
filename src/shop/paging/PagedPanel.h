#pragma once

#include "toolkit/panel/AUI.h"

namespace app {
class IMovePage;
}

namespace shop {

/// A queued panel whose pages are turned by swiping and by two arrows. It holds the swiper from its
/// activation until it starts to leave.
class PagedPanel : public toolkit::AUI {
public:
    /// Where the arrows stand across the frame: the left one's left edge, the right one's right edge in
    /// from the frame's.
    struct ArrowPlaces {
        double left;
        double rightInset;
    };

    void active() override;
    void disappear() override;
    /// The width of the frame alone, so that the arrows do not shift the panel.
    double width() const override;

    /// The page that has come to rest, from 1.
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }

protected:
    /// Adds the page area and the arrows over a frame. `clip` is in the area's own space.
    void addPageArea(const rt::Node& frame, rt::Point origin, const rt::Rect& clip, ArrowPlaces arrows);
    /// Replaces the two views, and shows `page` as far as it exists.
    void setPages(rt::Ptr<app::IMovePage> first, rt::Ptr<app::IMovePage> second, int count, int page);
    /// Redraws what tells the page. The base sets the arrows.
    virtual void restPageInfo();

private:
    void onPageSettled();

    rt::Ptr<rt::Sprite> area_;
    rt::Ptr<rt::Node> left_, right_;
    rt::Ptr<app::IMovePage> first_, second_;
    int page_ = 1;
    int pageCount_ = 0;
};

}  // namespace shop
