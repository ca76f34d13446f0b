/*
 * Implements the engine's host interface for GameCore, which keeps the host as a member and hands
 * it to its Engine, so the rules speak to the screen through these calls. The gauge queries bring
 * an answer back; the other calls return nothing.
 */
#pragma once

#include "treasure/rules/EngineHost.h"

namespace treasure {

class GameCore;

/// Turns what the rules say into pictures on a GameCore's layers and reports to its listeners.
class BoardHost final : public EngineHost {
public:
    // Runs while the GameCore is still being built, since host_ is initialized before engine_,
    // view_ and effect_. It may therefore keep the reference but not call through it.
    explicit BoardHost(GameCore& core) : core_(core) {}

    bool isGaugeReady() const override;
    bool isGaugeArmed() const override;

    void showFall(const UnitPtr& unit) override;
    void showSlide(const UnitPtr& unit) override;
    void showRefill(const UnitPtr& unit) override;
    void showRelease(const UnitPtr& treasure, int fromLine) override;
    void showUncovered(const UnitPtr& outer, const UnitPtr& inner) override;
    void showErased(const UnitPtr& unit) override;
    void showLost(const UnitPtr& unit) override;
    void showSwallowed(const UnitPtr& eater, const UnitPtr& treasure) override;
    void showVirusSpread(const UnitPtr& source, const UnitPtr& virus, const UnitPtr& replaced) override;
    void showTurnedIntoBomb(const UnitPtr& replaced, const UnitPtr& bomb) override;
    void showLightning(const UnitPtr& orb, const UnitList& targets) override;
    void showScroll(int lines, double seconds) override;
    void showOnTopLine(const UnitPtr& unit) override;
    void showBlastWait(bool waiting) override;
    void showBooster(const std::optional<GameItem>& item) override;

    void onClickNoErase(const UnitPtr& unit) override;
    void onUseItem(const GameItem* item) override;
    void onBlockChanage(const UnitList* list, bool useItem, bool lost) override;
    void onScoreChange(const UnitPtr& unit, int points) override;
    void onDropRandomBlock() override;
    void onAfterEraseUnit(const UnitList& list) override;
    void onGameOver(int code) override;
    void onFinalExcite(const UnitList& chosen) override;
    void onTurnEnd() override;

    void log(const std::string& line) override;

private:
    // Not owned: the host is itself a member of this GameCore, and it reaches the private members
    // as a friend.
    GameCore& core_;
};

}  // namespace treasure
