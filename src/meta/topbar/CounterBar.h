#pragma once

#include <string>

#include "runtime/display/Sprite.h"

namespace meta {

/// A counter of the top bar: an icon, a count on a bar, and a plus button.
class CounterBar : public rt::Sprite {
public:
    const std::string& text() const { return text_; }
    const rt::Ptr<rt::Node>& plusButton() const { return plus_; }

protected:
    /// The bar begins at `barX`, and the icon covers its left end.
    CounterBar(int iconId, double barX);

    void setText(std::string text);

private:
    std::string text_;
    rt::Ptr<rt::Node> bar_, label_, plus_;
};

}  // namespace meta
