#pragma once

#include <string_view>

#include "toolkit/panel/AUI.h"

namespace toolkit {
class SpeBtn;
class ThreeStars;
}  // namespace toolkit

namespace level {

/// The result dialog: the score and the stars of a win or the goals of a loss, and the way on.
class EndPanel : public toolkit::AUI {
public:
    static EndPanel& getInstance();

    /// `bestScore` is the level's stored score before this result.
    void setData(int level, int score, int bestScore, int result);

    /// Plays the stars; three of them give the level's life back.
    void active() override;
    /// On the way to the map, queues the region gate or the offers that are due.
    void removeComplete() override;

private:
    using Action = void (EndPanel::*)();

    void showWin(int score, int bestScore);
    void showLoss();
    void setButton();
    rt::Ptr<toolkit::SpeBtn> addButton(int type, std::string_view labelKey, int iconId, double x,
                                       Action action);
    void returnLife();
    bool hasLife();

    void onNext();
    void onReplay();
    void startLevel(const rt::Ptr<toolkit::SpeBtn>& button);
    void closePanel();
    void removePanel();

    int level_ = 0;
    int stars_ = 0;
    bool isSucceed_ = false;
    bool friendsAtLevel_ = false;
    bool leftForMap_ = false;
    double middle_ = 0;
    rt::Ptr<toolkit::ThreeStars> starRow_;
    /// Next, or Back in its place.
    rt::Ptr<toolkit::SpeBtn> onward_;
    rt::Ptr<toolkit::SpeBtn> replay_;
};

}  // namespace level
