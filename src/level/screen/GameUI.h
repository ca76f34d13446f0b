#pragma once

#include "data/save/Storage.h"
#include "foundation/Window.h"
#include "level/hud/GamePanel.h"
#include "treasure/view/GameCore.h"

namespace level {

class MouseItem;

/// The screen of a running level. It owns the engine, turns its reports into what the player sees and hears,
/// and decides how the level ends. The first result wins; whatever comes after it is ignored.
class GameUI : public foundation::Window, public treasure::ILevelScreen, public treasure::IGameCoreEvent {
public:
    GameUI();

    static GameUI& GetInstance();
    static GameUI& Instance() { return GetInstance(); }
    static treasure::GameCore& Core() { return *GetInstance().core_; }
    /// The rules and counters of the running level, or of the last one.
    static treasure::IGameData& Game() { return Core().Data(); }

    static void eraseRightNow() { Core().eraseRightNow(); }
    static void clearFlashUnits() { Core().clearFlashUnits(); }
    static void onSuperItemMouseOver(double x, double y) { Core().onSuperItemMouseOver(x, y); }

    GamePanel& getGamePanel() { return *panel_; }
    MouseItem& getMouseItem() { return *cursor_; }

    /// Forgets the last level's ending. To be called before the board is set up.
    void beginLevel();
    /// Clears the board and the displays around it, and keeps the backdrop.
    void ClearGameCore();
    void Clear();
    /// Steps the engine at its own rate, then the displays.
    void onWorldTimerRunHandler(double seconds) override;

    /// Switches the touches of the whole screen.
    void setMouseHanlder(bool touchable) { setTouchable(touchable); }
    /// Pauses nest.
    void pauseTouch();
    void unPauseTouch();

    /// Whether the level's outcome is settled and stored, so that quitting no longer counts: what remains is
    /// the bombs, the bonus, the banner and the dialog.
    bool isDecided() const { return phase_ != Phase::Playing; }
    /// Ends the level with the result that the engine reported last.
    void showGameResultPanel();
    /// Ends a level that is not yet decided with this result.
    void showGameResultPanelByResult(int code, bool flag = true);
    /// Counts up the clearance bonus, where the level has one, and then shows the result.
    void showEraseBlockProgress();
    /// Asks the player to free the stuck board with a booster.
    void onShowFailUseItemUI();
    /// To be called before what the player pays in the level is taken. Holds the write back until the turn
    /// that shows what was paid for has settled, and then stores it together with the level's snapshot: a
    /// run that ends before leaves the price in hand, one that ends after resumes the level with the
    /// purchase on it.
    void payWithSnapshot();
    /// Whether leaving now must store the board as it stands. A level in the save, or one with a payment
    /// held, must not come back older than its board, even an over one, which is judged again when it
    /// comes back; any other level is stored only if it comes back when left.
    bool storesOnLeaving();
    /// Notes that the save holds the board as it stands.
    void onSnapshotStored();
    /// Plays the running turn to its end at once, with the blast of a booster paid for that is still to go
    /// off, so that what leaving stores is a board at rest that shows what was paid for: a resume would fill
    /// the cells of a turn cut short anew, with other blocks than those that the player saw falling in.
    void finishTurn();
    /// Writes a payment held back, at once.
    void landPayment() { payment_.reset(); }

    void removeUnit(const treasure::UnitPtr& unit) { core_->removeUnit(unit); }
    treasure::UnitList getRemainUnits() const { return core_->getRemainUnits(); }
    void AddEvent(IGameCoreEvent* listener) { core_->AddEvent(listener); }
    void RemoveEvent(IGameCoreEvent* listener) { core_->RemoveEvent(listener); }

private:
    using IGameCore = treasure::IGameCore;
    using UnitPtr = treasure::UnitPtr;
    using UnitList = treasure::UnitList;

    enum class Phase { Playing, Bombs, Bonus, Over };

    bool isGaugeReady() const override;
    bool isGaugeArmed() const override;
    void redrawCursor(const rt::Touch& touch) override;

    void onGameStart(IGameCore&, int lines) override;
    void onClickNoErase(IGameCore&, const UnitPtr&) override;
    void onUseItem(IGameCore&, const treasure::GameItem* item) override;
    void onBlockChanage(IGameCore&, const UnitList* units, bool useItem, bool lost) override;
    void onScoreChange(IGameCore&, const UnitPtr& unit, int points) override;
    void onDropRandomBlock(IGameCore&) override;
    void onRemoveUnit(IGameCore&, const UnitPtr& unit, bool lost) override;
    void onAfterEraseUnit(IGameCore&, const UnitList&) override;
    void onMoveDown(IGameCore&, int) override;
    void onGameOver(IGameCore&, int code) override;
    void onFinalExcite(IGameCore&, const UnitList& units) override;

    void onWindowClosed() override;

    bool isOver() const { return phase_ == Phase::Over; }
    /// Whether a level left now comes back, to be judged again: it goes on, or waits on a rescue, or will
    /// once its turn settles. Not `!isDecided()`: a level still in play on a verdict that ends it, won or
    /// lost, does not come back.
    bool comesBackIfLeft() const;
    /// Whether the gauge is full and its item could do something on this board.
    bool canGaugeHelp();
    void enter(Phase phase);
    void stopInput();
    void offerMoves();
    void offerRestore();
    void onStuck();
    void playOn();
    /// Once the level is in the save, or a payment waits for its snapshot, stores the board again after
    /// every turn that settles.
    void renewSnapshot();

    rt::Ptr<treasure::GameCore> core_;
    rt::Ptr<GamePanel> panel_;
    rt::Ptr<MouseItem> cursor_;
    /// Owns the timers and the offers' callbacks of the level, which end with it.
    rt::Ptr<rt::Object> run_;
    Phase phase_ = Phase::Over;
    int pendingResult_ = 0;
    int touchPauses_ = 0;
    double stepsOwed_ = 0;
    /// The write of a payment, while the board has yet to show what it bought.
    std::optional<data::Storage::OneWrite> payment_;
    /// The engine's count of turns begun when the payment was made, and when the board was last stored at
    /// rest: none while the save holds a board that its turn has yet to settle.
    int paidAtTurn_ = 0;
    std::optional<int> storedAtTurn_;
};

}  // namespace level
