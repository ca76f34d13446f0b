#pragma once

#include "toolkit/button/SpeBtn.h"
#include "toolkit/panel/AUI.h"

namespace toolkit {
class Fwin;
class ThreeStars;
}  // namespace toolkit
namespace treasure {
struct Level;
}

namespace meta {

/// The panel before the selected level: its best stars, its goals, and the button that starts it for a life.
class StartPanel : public toolkit::AUI {
public:
    static StartPanel& getInstance();

    /// Fills the panel for the selected level. One that cannot be read says so, and cannot be started.
    void setData();
    /// Spends a life, flies the heart to the button (without one, goes on at once), starts the selected level
    /// and runs `action`; guard that with its owner. A level that cannot be read costs nothing, and the map
    /// shows instead.
    void startgameWithoutSelect(const rt::Ptr<toolkit::SpeBtn>& button, rt::Callback action);

    void active() override;
    void removeComplete() override;

private:
    /// Loads and enters the selected level.
    static void sendMsg();

    void addGoals(const treasure::Level& level);
    rt::Ptr<rt::Node> addRow(int row, int rows, std::string_view style, std::string_view text);
    void flyHeartTo(const toolkit::SpeBtn& button, rt::Callback arrived);
    void onTouchPlay();
    void onPlayGame();
    void onWindowsClose();
    void releaseContent();

    rt::Ptr<toolkit::Fwin> fwin_;
    rt::Ptr<toolkit::ThreeStars> threeStars_;
    rt::Ptr<toolkit::SpeBtn> playSpr_;
    /// The life is spent: the level starts once the panel has left.
    bool isClickStart_ = false;
};

}  // namespace meta
