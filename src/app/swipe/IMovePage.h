#pragma once

#include "runtime/display/Sprite.h"

namespace app {

/// One of the two views that the page swiper moves and renumbers.
class IMovePage : public rt::Sprite {
public:
    virtual int getPageNum() const = 0;
    /// From now on the view shows this page.
    virtual void setPageNum(int page) = 0;
};

}  // namespace app
