#pragma once

#include "runtime/display/Sprite.h"

namespace data {
struct Goods;
}

namespace shop {

/// One row of the introduction to the boosters.
class PropsIntroCell : public rt::Sprite {
public:
    static constexpr int lineSpace = 140;

    PropsIntroCell();

    void resetData(const data::Goods& goods);
    void GC();

private:
    rt::Ptr<rt::Node> background_, picture_, name_, description_;
};

}  // namespace shop
