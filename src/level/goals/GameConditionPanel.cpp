/*
 * Fills the goal card with the running level's targets and opens the level when the card has gone.
 * initData builds the lines, active starts the reveal, and removeComplete hands control to the
 * player. That last step depends on nothing that initData made, so it also works when the card was
 * not shown.
 */
#include "level/goals/GameConditionPanel.h"

#include "app/ui/PanelManager.h"
#include "ftue/FtueManager.h"
#include "level/boosters/ItemBar.h"
#include "level/common/Shell.h"
#include "level/goals/CheckGame.h"
#include "level/screen/GameUI.h"
#include "runtime/core/Scope.h"

namespace level {
namespace {

using app::PanelManager;

// Pairs of level and step, with one entry for each level listed. A level that is absent starts
// without a tutorial step.
constexpr TutorialStep kFirstSteps[] = {{1, 1},   {3, 6},   {5, 8},   {6, 41},  {7, 10},  {9, 33},
                                        {13, 29}, {14, 15}, {18, 16}, {21, 39}, {23, 18}, {25, 43},
                                        {29, 40}, {31, 23}, {35, 25}, {46, 35}};

// The opener is a member function of PanelManager, called on its single instance by
// introduceObstacle.
struct Introduction {
    int level;
    void (PanelManager::*open)();
};

constexpr Introduction kIntroductions[] = {{15, &PanelManager::addIceBombPanel},
                                           {21, &PanelManager::addVinesPanel},
                                           {29, &PanelManager::addTresaureChestPanel},
                                           {71, &PanelManager::addCorpseFlowerPanel}};

}  // namespace

GameConditionPanel& GameConditionPanel::getInstance() {
    return rt::scoped<GameConditionPanel>();
}

void GameConditionPanel::initData() {
    std::vector<std::string> lines;
    for (const Goal& goal : CheckGame::getGameCondition(GameUI::Game().OriginConfig()))
        lines.push_back(goal.text());
    build(lines);
}

void GameConditionPanel::introduceObstacle() {
    for (const auto [level, open] : kIntroductions) {
        if (level == runningLevel()) (PanelManager::getInstance().*open)();
    }
}

void GameConditionPanel::active() {
    AUI::active();
    reveal({.titleScaleIn = 0.1, .fade = 0.5, .fadeInterval = 0.1, .stay = 0.8});
}

void GameConditionPanel::removeComplete() {
    for (const auto [level, step] : kFirstSteps) {
        if (level == runningLevel()) ftue::FtueManager::getInstance().controlFtue(step);
    }
    // Counterpart of ItemBar::initData, which leaves the bar inactive; without this call the
    // boosters would stay pale and deaf to touches.
    ItemBar::getInstance().setActive(true);
    ItemBar::getInstance().setVisible(true);
    GameUI::GetInstance().getGamePanel().setGameMouseEnable(true);
    releaseParts();
}

}  // namespace level
