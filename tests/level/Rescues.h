#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "level/Table.h"
#include "level/rescue/FailUseItemPanel.h"
#include "level/rescue/GameRetrievePanel.h"
#include "level/rescue/MovesPanel.h"
#include "treasure/view/IGameCoreEvent.h"

// Every verdict that offers a rescue, with a level that plain taps bring to it.
namespace level {

/// The verdicts that the engine reports to the level's screen from now on.
struct Verdicts : rt::Object, treasure::IGameCoreEvent {
    Verdicts() { GameUI::GetInstance().AddEvent(this); }
    void onGameOver(treasure::IGameCore&, int code) override { heard.push_back(code); }

    std::vector<int> heard;
};

template <class Panel>
bool waitFor(support::GameHarness& game) {
    return game.waitForPanel<Panel>() != nullptr;
}

struct RescueCase {
    int verdict;
    const char* what;
    LevelDraft draft;
    /// The one tap that brings the level to its verdict.
    treasure::Cell tap;
    /// Waits for the panel of the rescue offered, and tells whether it is on top.
    bool (*waitForOffer)(support::GameHarness&);
};

inline const std::vector<RescueCase>& rescueCases() {
    using State = treasure::GameStateType;
    constexpr treasure::Cell bottomLeft{8, 0}, topLeft{0, 0};
    const auto moves = &waitFor<MovesPanel>, booster = &waitFor<FailUseItemPanel>;
    const auto restore = &waitFor<GameRetrievePanel>;
    static const std::vector<RescueCase> cases{
        {State::NoMove, "no moves, treasure unsaved", treasureOutOfMoves(), bottomLeft, moves},
        {State::NoMoveFewScore, "no moves, short of points", refillLevel(1, kOutOfReach), bottomLeft, moves},
        {State::NotEnoughScore, "stuck, short of points", stuckShortOfPoints(), bottomLeft, booster},
        {State::NotEnoughSavePet, "stuck, treasure unsaved", stuckUnderTheTreasure(), bottomLeft, booster},
        {State::NotEnoughClearBlock, "stuck, short of blocks", stuckBoard(), bottomLeft, booster},
        {State::TooManyBlockLeft, "blocks lost", losesBlocks(), topLeft, restore},
        {State::TooManyPetLeft, "the treasure lost", losesTreasure(), topLeft, restore},
    };
    return cases;
}

/// The row of a verdict in a table of cases; one that the table lacks fails the test with its number.
template <class Row>
const Row& rowOf(std::span<const Row> rows, int verdict) {
    const auto found = std::ranges::find(rows, verdict, &Row::verdict);
    if (found == rows.end()) throw std::out_of_range(fmt::format("no case for the verdict {}", verdict));
    return *found;
}

inline const RescueCase& rescueCase(int verdict) {
    return rowOf<RescueCase>(rescueCases(), verdict);
}

/// Plays a case's tap and checks that the engine reported the case's verdict and that its offer came up.
inline void reach(Table& table, const RescueCase& rescue) {
    const Verdicts verdicts;
    table.player.play(rescue.tap);
    ASSERT_TRUE(rescue.waitForOffer(table.game)) << "the rescue is offered";
    ASSERT_THAT(verdicts.heard, ElementsAre(rescue.verdict));
}

}  // namespace level
