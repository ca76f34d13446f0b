#pragma once

#include <vector>

#include "app/swipe/IMovePage.h"

namespace shop {

/// A holder that the swiper moves. It shows one of the book's pages at a time, and leaves them intact.
class HelpPage : public app::IMovePage {
public:
    explicit HelpPage(std::vector<rt::Ptr<rt::Node>> pages) : pages_(std::move(pages)) {}

    int getPageNum() const override { return page_; }
    void setPageNum(int page) override {
        page_ = page;
        removeChildren();
        if (page >= 1 && page <= std::ssize(pages_)) addChild(pages_[page - 1]);
    }

    void GC() {
        pages_.clear();
        removeChildren();
        removeFromParent();
    }

private:
    std::vector<rt::Ptr<rt::Node>> pages_;
    int page_ = 0;
};

}  // namespace shop
