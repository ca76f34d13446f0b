#pragma once

#include "foundation/Window.h"
#include "runtime/core/Timers.h"
#include "treasure/rules/Engine.h"
#include "treasure/view/BoardHost.h"
#include "treasure/view/GameCoreEvents.h"
#include "treasure/view/HoverHighlight.h"
#include "treasure/view/IGameCore.h"
#include "treasure/view/ILevelScreen.h"

namespace treasure {

class GameBackground;
class GameCoreEffect;
class GameForeground;

/// The engine on screen: the rules, the layers that show them, and the touches that play them.
/// One serves every level. While it is on the stage it takes each release inside the scene layer as a tap.
class GameCore final : public foundation::Window, public IGameCore {
public:
    /// The screen must outlive the engine's time on the stage.
    explicit GameCore(ILevelScreen& screen);

    /// Whether the level being set up, or running, resumes a snapshot. Set before SetMap.
    static bool& isLastGame();

    rt::Ptr<rt::Sprite> RootDisplayObject() override { return rt::share(this); }
    void AddEvent(IGameCoreEvent* listener) override { events_.addEvents(listener); }
    void RemoveEvent(IGameCoreEvent* listener) override { events_.removeEvents(listener); }
    IGameData& Data() override { return engine_.data(); }
    void SetMap(const Level& level) override;
    GameView& View() override { return *view_; }
    const std::optional<GameItem>& CurrentUseItem() const override { return engine_.CurrentUseItem(); }
    void setCurrentUseItem(std::optional<GameItem> item) override;
    rt::Json TraceJson() const override;
    bool IsFinal() const override { return engine_.IsFinal(); }
    UnitPtr ChangeUnitToBomb(const UnitPtr& unit) override { return engine_.ChangeUnitToBomb(unit); }
    void FinalExcite() override { engine_.FinalExcite(); }
    int getConverColor(int code) override;
    void init() override { stopped_ = false; }
    void onTouch(rt::TouchEvent& event) override;
    const GameMapData& MapData() const override { return engine_.board(); }

    GameData& getGameData() { return engine_.data(); }
    const Engine& rules() const { return engine_; }
    const HoverHighlight& highlight() const { return highlight_; }
    /// The blocks down to the window's last line, in reading order.
    UnitList getRemainUnits() const { return MapData().GetAllUnit(IsBasicUnit); }
    /// Whether no piece will move before the next tap.
    bool isAtRest() const { return !engine_.isTurnRunning() || engine_.isWaitingForBooster(); }
    /// Whether the selected booster would go off if it were aimed at a point of the stage.
    bool acceptsBoosterAt(rt::Point global);
    rt::Point getRealPosition(const rt::Touch& touch) const;
    int getLastLine() const { return highlight_.getLastLine(); }
    int getLastRow() const { return highlight_.getLastRow(); }

    /// Bursts a piece on screen alone, as the clearance bonus does. Null is ignored.
    void removeUnit(const UnitPtr& unit);
    /// Whether a booster has any use on the board as it stands.
    bool hasUseFor(int boosterId);
    /// Deselects the booster.
    void UseSuperItem() { setCurrentUseItem(std::nullopt); }
    /// Applies the selected pliers or key, which need no tap.
    void eraseRightNow();
    /// Previews the selected booster at a point of the stage.
    void onSuperItemMouseOver(double x, double y);
    void clearFlashUnits() { highlight_.reset(); }
    /// Lets the board fall and runs the end-of-turn checks. To be called after a paid rescue and after a
    /// resume.
    void settle() { engine_.settle(); }
    /// Taps are ignored from now on, and no result is reported any more.
    void exitGame() { engine_.exitGame(); }
    /// Empties the screen and stops the level. Its counters and its tap log stay readable.
    void Clear();
    void setGameMouseEnabled(bool enabled) { setTouchable(enabled); }

    /// One step of the turn, whatever the seconds: to be called DefaultFPS times a second.
    void onWorldTimerRunHandler(double seconds) override;
    /// The board scrolls by moving up under its clip.
    void setY(double y) override;

protected:
    void onShow() override;
    void onWindowClosed() override;

private:
    friend class BoardHost;

    void clearLayers();
    void startSlide();
    void onGameStart();
    void moveDownPosition(int lines, double seconds);
    void drawEndLine();

    void hover(const rt::Touch& touch);
    UnitPtr previewBooster(Cell cell);
    void tapCell(Cell cell);
    void showRefusal(Cell cell);

    ILevelScreen& screen_;
    GameCoreEvents events_{*this};
    BoardHost host_{*this};
    Engine engine_{host_};
    HoverHighlight highlight_{engine_};
    rt::Ptr<GameBackground> background_;
    rt::Ptr<GameView> view_;
    rt::Ptr<rt::Sprite> endLine_;
    rt::Ptr<GameForeground> foreground_;
    rt::Ptr<GameCoreEffect> effect_;
    rt::Ptr<rt::Node> cross_;
    rt::Timer start_;
    bool stopped_ = false;
    bool pickedInThisTouch_ = false;
};

}  // namespace treasure
