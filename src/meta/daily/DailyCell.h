#pragma once

#include <string_view>

#include "runtime/display/Sprite.h"

namespace meta {

/// One day of the login board. Its origin is its centre.
class DailyCell : public rt::Sprite {
public:
    static constexpr int kDays = 7;
    /// The only kind of reward.
    static constexpr std::string_view kGems = "gems";

    /// The place of a day on the board, 1 to 7: the ladder starts again each week.
    static int dayIndex(int day) { return (day % kDays + kDays - 1) % kDays + 1; }

    explicit DailyCell(int day);

    /// Shows the reward, as claimed, due or still to come.
    void setData(std::string_view kind, int count, int today);
    /// Ticks the day and grants its gems.
    void getRew();
    void GC();

private:
    int day_;
    int count_ = 0;
    rt::Ptr<rt::Node> plate_, tick_, picture_, countLabel_;
};

}  // namespace meta
