#pragma once

#include "toolkit/button/LabelledSprite.h"

namespace toolkit {

/// Shows one of several states, counted from 1, under an optional label.
class BtnTab : public LabelledSprite {
public:
    explicit BtnTab(std::vector<rt::Ptr<rt::Node>> states, rt::Ptr<rt::Node> label = nullptr);

    /// A number without a state changes nothing.
    void showState(int number);
    int currentState() const { return current_; }
    int stateCount() const { return static_cast<int>(states_.size()); }

private:
    std::vector<rt::Ptr<rt::Node>> states_;
    int current_ = 1;
};

}  // namespace toolkit
