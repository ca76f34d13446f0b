#pragma once

#include "runtime/display/Sprite.h"

namespace meta {

/// A button of the map's bottom row, which can carry a number badge.
class EntryButton : public rt::Sprite {
public:
    explicit EntryButton(int buttonId);

    void showBadge(int number);
    void removeBadge();
    /// The button's own size, whatever its badge adds.
    rt::Point size() const { return size_; }

private:
    rt::Point size_;
    rt::Ptr<rt::Sprite> badge_;
};

}  // namespace meta
