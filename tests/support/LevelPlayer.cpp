/*
 * Turns a draft into a level file, enters that level through the game harness and plays it with
 * taps at screen positions. A move is a tap followed by frames until the board rests or the level
 * is decided. The bot's moves take the same path: a plan is made from the current board, then
 * carried out by tapping the gauge, a cell or both. The board and the bars are looked up anew in
 * each call, so a player may outlive a level.
 */
#include "support/LevelPlayer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scene/GameController.h"
#include "app/ui/PanelManager.h"
#include "level/boosters/FreeBar.h"
#include "level/boosters/IBar_Item.h"
#include "level/boosters/ItemBar.h"
#include "level/result/EndPanel.h"
#include "level/screen/GameUI.h"
#include "levelbot/bot/Planner.h"
#include "levelbot/bot/Sight.h"
#include "runtime/core/Json.h"
#include "runtime/tween/Tween.h"
#include "toolkit/factory/ConstUIValue.h"
#include "treasure/view/BoardGeometry.h"
#include "treasure/view/GameView.h"

namespace support {
namespace {

using level::GameUI;

// Seconds on the game's clock, for turns and results that may outlast the harness's default limit
// of 30.
constexpr double kLongestWait = 120;
constexpr int kMostBotMoves = 500;
constexpr rt::Point kGaugeMiddle{-45, -45};

rt::Json fileOf(int number, const LevelDraft& draft) {
    // Empty lines go in above, so the draft's last line stays at the bottom: {{1, 1, 2, 2}}
    // becomes eight lines of zeros over 1 1 2 2 0 0 0 0 0. A line that is too long is cut.
    auto lines = draft.lines;
    while (std::ssize(lines) < treasure::DefaultScreenLine) lines.emplace(lines.begin());
    for (auto& line : lines) line.resize(treasure::DefaultScreenRow);

    rt::Json file{{"level", number},
                  {"dropdown", draft.moves > 0},
                  {"move", draft.moves},
                  {"starScore", draft.stars},
                  {"securenum", draft.treasures},
                  {"blockoff", draft.clearPercent},
                  {"data", lines}};
    // Written for a level without refill too, since the draft names two colours by default. An
    // empty list leaves the key out.
    for (const int colour : draft.refillColours)
        file["random"][std::to_string(colour)] = {{"v", 100}, {"min", 0}, {"max", 0}};
    if (draft.superItem.id != 0)
        file["superitems"].push_back({{"id", draft.superItem.id}, {"score", draft.superItem.score}});
    return file;
}

// The core's own word is not enough: pieces may still be leaving, or a tween may be moving the
// board or a piece, and a tap aimed at a cell could then miss.
bool isAtRest() {
    treasure::GameCore& core = GameUI::Core();
    const auto isMoving = [](const auto& node) { return rt::isTweening(node.get()); };
    return core.isAtRest() && !core.View().hasLeavingPieces() && !rt::isTweening(&core) &&
           std::ranges::none_of(core.View().pieces().children(), isMoving);
}

}  // namespace

void LevelPlayer::write(int number, const LevelDraft& draft) const {
    writeFile(game_.folders().storage / (std::to_string(number) + ".json"), fileOf(number, draft).dump());
}

void LevelPlayer::enter(int number, const LevelDraft& draft) {
    write(number, draft);
    // Set even when the id is 0, so that a choice made earlier for the same level number does not
    // carry over.
    app::GameController::getInstance().superItemId[number] = draft.superItem.id;
    game_.enterLevel(number);
    waitForStart();
}

void LevelPlayer::waitForStart() {
    game_.waitForLevel();
    EXPECT_TRUE(game_.advanceUntil([] { return level::ItemBar::getInstance().touchable(); }))
        << "the level never takes taps";
}

rt::Point LevelPlayer::at(treasure::Cell cell) {
    return GameUI::Core().localToGlobal(treasure::centerOf(cell));
}

void LevelPlayer::play(treasure::Cell cell) {
    tapCell(cell);
    waitUntilSettled();
}

void LevelPlayer::waitUntilSettled() {
    EXPECT_TRUE(
        game_.advanceUntil([] { return GameUI::GetInstance().isDecided() || isAtRest(); }, kLongestWait))
        << "the turn never ends";
}

void LevelPlayer::tapBooster(int itemId) {
    game_.tap(level::ItemBar::getInstance().slotOf(itemId));
}

void LevelPlayer::tapGauge() {
    game_.tap(level::FreeBar::getInstance().localToGlobal(kGaugeMiddle));
}

bool LevelPlayer::playBotMove() {
    if (!startBotMove()) return false;
    waitUntilSettled();
    return true;
}

bool LevelPlayer::startBotMove() {
    using levelbot::Sketch;
    const treasure::GameMapData& board = GameUI::Core().MapData();
    // With 0 the planner is told that no item is ready, and the gauge is left alone.
    const int readyItem = level::FreeBar::getInstance().getEnable() ? GameUI::Game().SuperItemID() : 0;
    const auto choice = levelbot::plan(levelbot::lookAt(board), readyItem, levelbot::Care::Thoughtful);
    if (!choice) return false;

    // The item has to be in hand before a cell is tapped, so the gauge comes first.
    if (choice->item != 0) tapGauge();
    // These items need no target, so the wait is for the item to leave the hand instead of a tap
    // on a cell.
    if (treasure::IsKeyOrPliersType(choice->item)) {
        game_.advanceUntil([] { return !GameUI::Core().CurrentUseItem(); });
    } else {
        tapCell({board.StartLine() + Sketch::lineOf(choice->place), Sketch::columnOf(choice->place)});
    }
    return true;
}

void LevelPlayer::playWithBot() {
    for (int move = 0; move < kMostBotMoves; ++move) {
        if (GameUI::GetInstance().isDecided() || app::PanelManager::getInstance().topPanel() ||
            !playBotMove())
            return;
    }
    // Reached only after 500 moves were made. The other endings return silently, so a caller that
    // cares must ask how the play ended.
    ADD_FAILURE() << "the bot gets nowhere";
}

bool LevelPlayer::waitForResult() {
    // The dialog may take long to appear, so its existence is awaited first, with the longer
    // limit. `waitForPanel` then waits for it to be on top and at rest.
    game_.advanceUntil([&] { return game_.find<level::EndPanel>() != nullptr; }, kLongestWait);
    level::EndPanel* dialog = game_.waitForPanel<level::EndPanel>();
    return dialog && game_.find("passFont", dialog);
}

bool LevelPlayer::playToResult() {
    playWithBot();
    // An offer of rescue may still be sliding in when the bot stops, and its cross can be hit
    // reliably only once it rests.
    game_.settle();
    if (!GameUI::GetInstance().isDecided())
        game_.tap(game_.find("button " + std::to_string(toolkit::BTN_RED_CROSS)));
    return waitForResult();
}

}  // namespace support
