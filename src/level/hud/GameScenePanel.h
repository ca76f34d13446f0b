#pragma once

#include <vector>

#include "runtime/display/Sprite.h"
#include "treasure/unit/IUnit.h"

namespace level {

class Flights;
class GoalRow;
class StarTrack;

/// The score bar: the goals and how far they have come, and the stars. Its origin is the middle of its top.
class GameScenePanel : public rt::Sprite {
public:
    static GameScenePanel& getInstance();
    GameScenePanel() { setTouchable(false); }

    /// True from the start of the end-of-level bombs until the result is applied.
    static bool& finalExciting() { return getInstance().finalExciting_; }

    /// Fills the bar for a new level, whose flights go into `overlay`.
    void initData(const rt::Ptr<rt::Container>& overlay);
    /// Shows the engine's counters.
    void onScoreChange();
    void setScoreValue(int score);
    /// What quitting now counts as: a win when every goal is ticked, else `QuitGame`.
    int getExitType() const;

    /// Flies a saved treasure to the crown and keeps a lost one; other pieces send glitter to the gauge.
    void onRemoveUnit(const treasure::UnitPtr& unit, bool lost);
    /// Flies the lost treasures to the crown, after a paid restore.
    void retrieveAllPet();
    void petJump(const rt::Ptr<rt::Node>& picture);
    /// Turns these pieces into bombs, and then sets them off.
    void onFinalExcite(const treasure::UnitList& units);
    /// Adds the award to the bar without a count-up; `fraction` is the share cleared.
    void showPerfectWinAnimation(double fraction, rt::Callback onComplete);

    /// Opens and closes the prompt of a stuck board.
    void addFailUseItemPanel(int result, std::function<void(bool)> callback);
    void removeFailUseItemPanel();

private:
    void addRows();

    // A row is null when the level lacks its goal.
    rt::Ptr<GoalRow> scoreRow_, collectRow_, clearRow_;
    rt::Ptr<rt::Node> crown_;
    rt::Ptr<StarTrack> track_;
    rt::Weak<Flights> flights_;
    std::vector<rt::Ptr<rt::Node>> lostTreasures_;
    bool finalExciting_ = false;
};

}  // namespace level
