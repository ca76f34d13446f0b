/*
 * Shows current counters against the level's targets on a smaller goal card that hangs from two
 * ropes. setData must come before initData, which writes the figures into the text once; the card
 * does not follow later changes. appear then adds the ropes to the built board, active reveals the
 * card, and removeComplete gives the board and boosters back to the player.
 */
#include "level/goals/ShowCurrentPanel.h"

#include <fmt/core.h>

#include "level/boosters/ItemBar.h"
#include "level/goals/CheckGame.h"
#include "level/screen/GameUI.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Quad.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"

namespace level {
namespace {

constexpr double kCardScale = 0.8;
constexpr rt::Point kRopeSize{5, 700};
constexpr double kRopeInset = 40;
constexpr std::uint32_t kRopeColour = 0x7E4519;

// The score is the plain counter, without the award that CheckGame adds when it judges. With 1200
// points of 5000 the line ends in 1200/5000.
std::string progressLine(const Goal& goal, const treasure::IGameData* data) {
    if (goal.kind == Goal::Score) return fmt::format("积分：{}/{}", data ? data->Score() : 0, goal.target);
    if (goal.kind == Goal::Treasures)
        return fmt::format("宝藏：{}/{}", data ? data->SavePet() : 0, goal.target);
    return fmt::format("消除进度：{}%/{}%", data ? data->clearedPercent() : 0, goal.target);
}

}  // namespace

ShowCurrentPanel& ShowCurrentPanel::getInstance() {
    return rt::scoped<ShowCurrentPanel>();
}

void ShowCurrentPanel::initData() {
    std::vector<std::string> lines;
    for (const Goal& goal : CheckGame::getGameCondition(GameUI::Game().OriginConfig()))
        lines.push_back(progressLine(goal, core_ ? &core_->Data() : nullptr));
    build(lines);
    setScale(kCardScale);
}

// The ropes are hung only now, so that the card is centred without them.
void ShowCurrentPanel::appear() {
    // On a board 540 wide the ropes hang at 40 and 500. Their pivot is the middle of the lower
    // end, so they reach upwards from the board's top edge, and child index 0 keeps them behind
    // it.
    for (const double x : {kRopeInset, toolkit::ui::widthOf(board_) - kRopeInset}) {
        const auto rope = addChildAt(rt::make<rt::Quad>(kRopeSize.x, kRopeSize.y, kRopeColour), 0);
        rope->setPivot(kRopeSize.x / 2, kRopeSize.y);
        rope->setPosition(x, board_->y());
        ropes_.push_back(rope);
    }
}

void ShowCurrentPanel::active() {
    AUI::active();
    reveal({.titleScaleIn = 0.3, .fade = 0.4, .fadeInterval = 0.3, .stay = 1.5});
    // Each rope widens from 5 to 9, evenly to both sides because of its central pivot.
    for (const auto& rope : ropes_) rt::tween(rope, 0.2).scaleX(1.8);
}

void ShowCurrentPanel::removeComplete() {
    ItemBar::getInstance().setActive(true);
    GameUI::GetInstance().getGamePanel().setGameMouseEnable(true);
    // releaseParts knows nothing of this list; left filled, it would grow by two ropes with each
    // showing.
    ropes_.clear();
    releaseParts();
}

}  // namespace level
