#pragma once

#include <string>

#include "runtime/display/Sprite.h"

namespace level {

/// One line of the goal panel: a label, a value, and a tick that stays once it is earned. Its origin is its
/// middle.
class GoalRow : public rt::Sprite {
public:
    /// `size` scales the lettering.
    GoalRow(std::string_view label, double size);

    void setValue(const std::string& text, bool met);
    bool isTicked() const { return tick_ != nullptr; }

private:
    double size_;
    std::string text_;
    rt::Ptr<rt::Node> value_;
    rt::Ptr<rt::Node> tick_;
};

}  // namespace level
