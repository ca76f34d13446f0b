/*
 * Keeps one state at a time in the display list and swaps it in at index 0, so a label stays on
 * top.
 */
#include "toolkit/button/BtnTab.h"

namespace toolkit {

BtnTab::BtnTab(std::vector<rt::Ptr<rt::Node>> states, rt::Ptr<rt::Node> label) : states_(std::move(states)) {
    if (!states_.empty() && addChild(states_.front())) addLabel(std::move(label), *states_.front());
}

void BtnTab::showState(int number) {
    if (number < 1 || number > stateCount() || !states_[number - 1]) return;
    removeChild(states_[current_ - 1]);
    addChildAt(states_[number - 1], 0);
    current_ = number;
}

}  // namespace toolkit
