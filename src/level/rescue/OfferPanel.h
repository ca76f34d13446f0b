#pragma once

#include <string_view>

#include "toolkit/panel/AUI.h"

namespace toolkit {
class Fwin;
}

namespace level {

/// The look of a rescue that is sold for gems: a band across the screen, two lines, and a price.
class OfferPanel : public toolkit::AUI {
public:
    /// Puts the close button of a band at the right edge of the screen.
    static rt::Ptr<rt::Node> addCloseButton(rt::Container& parent, const toolkit::Fwin& frame);

    void removeComplete() override;

protected:
    struct Line {
        std::string_view key;
        std::string_view style;
    };
    /// By language keys.
    struct Wording {
        std::string_view title;
        std::string_view buy;
        Line first;
        Line second;
    };

    /// `amount` fills the lines' placeholder.
    void build(const Wording& wording, int cost, int amount = 0);
    /// Takes the cost; false when the player has too few gems.
    bool pay() const;
    int cost() const { return cost_; }

    virtual void onBuy() = 0;
    virtual void onDecline() = 0;

private:
    int cost_ = 0;
};

}  // namespace level
