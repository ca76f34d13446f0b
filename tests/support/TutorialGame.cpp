/*
 * Plays levels as the tutorial asks, reading the current step and its touchable area from the
 * tutorial manager and answering with real taps. Each tap waits for a held booster to go off and
 * then for the board, so the next question about the step meets a settled game. The `LevelPlayer`
 * objects made on the spot hold just a reference to this game.
 */
#include "support/TutorialGame.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "app/scene/GameController.h"
#include "app/scene/LevelFile.h"
#include "ftue/FtueManager.h"
#include "level/screen/GameUI.h"
#include "support/LevelPlayer.h"

namespace support {

using ftue::FtueManager;
using level::GameUI;

// The steps stand in the order in which they are met, not by number: level 3 runs 6, 4, 42.
std::vector<Lesson> shippedLessons() {
    return {{1, {1, 2, 3}}, {3, {6, 4, 42}}, {5, {8, 9}},    {6, {41}},  {7, {10, 11}}, {9, {33}},
            {13, {29}},     {14, {15}},      {18, {16, 17}}, {21, {39}}, {23, {18}},    {25, {43}},
            {29, {40}},     {31, {23}},      {35, {25, 26}}, {46, {35}}};
}

void TutorialGame::begin(int level) {
    const auto file = app::LevelFile::read(level);
    ASSERT_TRUE(file);
    // Chosen before the level is entered, as the start panel would do it. A level without super
    // items keeps whatever was chosen before.
    if (!file->superitems.empty())
        app::GameController::getInstance().superItemId[level] = file->superitems.front().id;
    enterLevel(level);
    LevelPlayer(*this).waitForStart();
}

int TutorialGame::step() const {
    const FtueManager& tutorial = FtueManager::getInstance();
    return tutorial.hasFTUE() && tutorial.visible() ? tutorial.getCurrentFtueId() : 0;
}

rt::Rect TutorialGame::hole() const {
    const FtueManager& tutorial = FtueManager::getInstance();
    return tutorial.matrixTo(nullptr).apply(tutorial.clickableRect());
}

void TutorialGame::doStep() {
    tapAndWait(hole().empty() ? rt::Point{options().width / 2.0, options().height / 2.0} : hole().center());
}

void TutorialGame::tapAndWait(rt::Point at) {
    tap(at);
    // A booster that needs a target stays in hand until a cell is tapped, so waiting for it here
    // would be in vain. Just the kinds that go off unaimed are awaited.
    EXPECT_TRUE(advanceUntil([] {
        const auto& held = GameUI::Core().CurrentUseItem();
        return !held || !treasure::IsKeyOrPliersType(held->ItemID);
    })) << "the booster never went off";
    LevelPlayer(*this).waitUntilSettled();
}

void TutorialGame::playUntilStep() {
    const treasure::GameMapData& board = GameUI::Core().MapData();
    // The board is searched afresh after each tap, since the turn may have removed or moved the
    // block found before. The bound of 40 ends the loop if no step shows.
    for (int taps = 0; taps < 40 && step() == 0; ++taps) {
        const treasure::UnitPtr block = board.FindUnit([&board](const treasure::Unit* unit) {
            return treasure::IsBasicUnit(unit) && board.GetSameUnit(*unit).size() > 1;
        });
        if (!block) return;
        tapAndWait(LevelPlayer::at(block->cell()));
    }
}

void TutorialGame::addSteps(const std::string& elements) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(("<ftue>" + elements + "</ftue>").c_str()));
    FtueManager::getInstance().setFtueData(document.document_element());
}

}  // namespace support
