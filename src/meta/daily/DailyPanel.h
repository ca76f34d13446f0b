#pragma once

#include "runtime/display/Sprite.h"

namespace meta {

class DailyCell;

/// The daily login board. The title screen hosts it, outside the panel queue; every way out claims the gems.
class DailyPanel : public rt::Sprite {
public:
    /// Slides the board out, and then calls its clean-up.
    using RemoveFun = std::function<void(rt::Callback cleanUp, rt::Ptr<rt::Sprite> board)>;

    /// The board, built for `curDay` by the first call and by the first after a clean-up.
    static DailyPanel& getInstance(int curDay);

    explicit DailyPanel(int curDay);

    void setRemoveFun(RemoveFun removeFun) { removeFun_ = std::move(removeFun); }
    /// Asks the host to take the board away.
    void removePanel();
    /// Without the frame's shadow, so that the host centres what is seen.
    double width() const override;

private:
    void addCells(int curDay, double middle);
    void pulse(bool swell);
    void claim();
    void cleanUp();

    std::vector<rt::Ptr<DailyCell>> cells_;
    rt::Ptr<DailyCell> today_;
    RemoveFun removeFun_;
    bool claimed_ = false;
};

}  // namespace meta
