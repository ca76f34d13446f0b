#pragma once

#include <string>
#include <vector>

#include "toolkit/panel/AUI.h"

namespace level {

/// A sign that drops in from the top with a title and up to two lines, and leaves by itself.
class GoalCard : public toolkit::AUI {
public:
    int getDirection() const override { return DIRECTION_DOWN_UP; }

protected:
    /// In seconds.
    struct Timing {
        double titleScaleIn;
        double fade;
        double fadeInterval;
        double stay;
    };

    /// The title and the lines stay unseen until `reveal`.
    void build(const std::vector<std::string>& lines);
    void reveal(const Timing& timing);
    void releaseParts();

    rt::Ptr<rt::Node> board_;

private:
    std::vector<rt::Ptr<rt::Node>> fading_;  // the title first
};

}  // namespace level
