#pragma once

#include "toolkit/panel/AUI.h"

namespace level {

/// The prompt to free a stuck board with a booster. It covers the screen down to the booster bar, which stays
/// in reach.
class FailUseItemPanel : public toolkit::AUI {
public:
    static FailUseItemPanel& getInstance();

    /// True from the prompt's showing until it has left.
    static bool b_show();

    /// `callback` gets false when the player gives up.
    void setData(int result, std::function<void(bool)> callback);
    void showWindows() { addToShowList(false); }
    void hideWindows() { removeFromShowList(); }

    void active() override;
    void disappear() override;
    void removeComplete() override;

    // It is laid out, and centred, as the whole screen.
    double width() const override;
    double height() const override;

private:
    void addBand();
    void addPointers();
    void giveUp();

    std::function<void(bool)> callback_;
    /// What is tied to the screen's edges, and so shows only while the prompt is at rest.
    rt::Ptr<rt::Sprite> surround_;
    rt::Ptr<rt::Node> highlight_;
    rt::Ptr<rt::Node> arrow_;
};

}  // namespace level
