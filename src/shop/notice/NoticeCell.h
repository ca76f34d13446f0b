#pragma once

#include "runtime/display/Sprite.h"

namespace data {
struct NoticeData;
}

namespace shop {

/// A server notice's title over its description, both centred on the origin's x.
class NoticeCell : public rt::Sprite {
public:
    static constexpr int kWidth = 505;

    explicit NoticeCell(const data::NoticeData& notice);
    void GC() { removeChildren(true); }
};

}  // namespace shop
