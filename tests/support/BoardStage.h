#pragma once

#include "support/Harness.h"
#include "treasure/view/GameCore.h"

namespace support {

/// The engine alone on the screen, placed and stepped as in a level, with its resources loaded.
class BoardStage : public Harness, private treasure::ILevelScreen {
public:
    explicit BoardStage(HarnessOptions options = {});
    ~BoardStage() override;

    treasure::GameCore& core() { return *core_; }
    /// Shows a level in its own colours, unless `shuffleColours`.
    void show(const treasure::Level& level, bool shuffleColours = false);
    /// The middle of a cell, on the screen.
    rt::Point at(treasure::Cell cell) const;
    /// Taps a cell, with a booster if one is named.
    void tapCell(treasure::Cell cell, int booster = 0);
    /// Waits until the turn has ended and its pieces have come to rest.
    bool finishTurn();

private:
    bool isGaugeReady() const override { return false; }
    bool isGaugeArmed() const override { return false; }
    void redrawCursor(const rt::Touch&) override {}

    rt::Ptr<treasure::GameCore> core_;
};

}  // namespace support
