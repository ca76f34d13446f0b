#include "ftue/FtueManager.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

#include "app/MainValue.h"
#include "data/DataManager.h"
#include "data/player/User.h"
#include "foundation/FileUtil.h"
#include "ftue/step/StepFile.h"
#include "ftue/view/FtueBackGround.h"
#include "ftue/view/FtueDialogue.h"
#include "runtime/display/TouchEvent.h"
#include "treasure/view/GameCore.h"

namespace ftue {
namespace {

// A step moves with what it points at; those not listed point at the board, which is centred.
constexpr int top_Arr[] = {FTUE_31, FTUE_15, FTUE_27, FTUE_41, FTUE_3};
constexpr int bottom_Arr[] = {FTUE_6,  FTUE_4,  FTUE_8,  FTUE_10, FTUE_16,
                              FTUE_18, FTUE_23, FTUE_25, FTUE_29, FTUE_36};
/// Of the bottom steps, those on the gauge at the right edge; the booster bar is at the left one.
constexpr int kGaugeSteps[] = {FTUE_6, FTUE_4};

struct FollowUp {
    int after;
    int next;
    bool needsBooster = false;  ///< only a tap on the booster slot can lead on to it
};

/// A step that asks for a booster to be used blocks the bar, so it needs the booster in hand.
constexpr FollowUp kFollowUps[] = {
    {FTUE_1, FTUE_2},         {FTUE_2, FTUE_3},         {FTUE_8, FTUE_9, true},
    {FTUE_10, FTUE_11, true}, {FTUE_16, FTUE_17, true}, {FTUE_25, FTUE_26, true},
};

rt::Point offsetOf(int id) {
    const double spareWidth = app::mainValue().visibleWidth() - app::MainValue::GAME_WIDTH;
    const double spareHeight = app::mainValue().visibleHeight() - app::MainValue::GAME_HEIGHT;
    const auto isIn = [id](const auto& ids) { return std::ranges::count(ids, id) > 0; };
    if (isIn(bottom_Arr)) return {isIn(kGaugeSteps) ? std::trunc(spareWidth) : 0, std::trunc(spareHeight)};
    return {std::trunc(spareWidth / 2), isIn(top_Arr) ? 0 : std::trunc(spareHeight / 2)};
}

}  // namespace

FtueManager::FtueManager() : background_(rt::make<FtueBackGround>()), dialogue_(rt::make<FtueDialogue>()) {
    addEventListener(rt::TouchEvent::TOUCH, this, &FtueManager::onTouch);
}

void FtueManager::init() {
    FtueBackGround::loadAtlas();
    setFtueData(
        foundation::FileUtil::readDataXML("res/xml/ftue.xml", findStepFileProblem)->document_element());
}

void FtueManager::setFtueData(const pugi::xml_node& root) {
    for (const FtueItem& step : readSteps(root)) configs_[step.id] = step;
}

void FtueManager::controlFtue(int id) {
    const FtueItem* step = getFtueIte(id);
    if (id < 1 || showing_ || treasure::GameCore::isLastGame() || !step) return;
    currentID_ = id;
    GameOffsetX = static_cast<int>(offsetOf(id).x);
    GameOffsetY = static_cast<int>(offsetOf(id).y);
    addChild(background_)->setBackGround(*step);
    addChild(dialogue_)->setDialogue(*step);
    showing_ = true;
}

void FtueManager::removeFtue(Ending ending) {
    if (ending != Ending::Covered) heldBack_ = 0;
    if (!showing_) return;
    data::user().setFtueArray(currentID_);
    background_->clear();
    dialogue_->clear();
    removeChildren();
    showing_ = armed_ = false;

    const auto followUp = std::ranges::find(kFollowUps, currentID_, &FollowUp::after);
    if (followUp == std::end(kFollowUps) || (followUp->needsBooster && ending != Ending::SlotTapped)) return;
    // Over the panel the follow-up would block the very buttons that close it.
    if (ending == Ending::Covered) {
        heldBack_ = followUp->next;
    } else {
        controlFtue(followUp->next);
    }
}

void FtueManager::resumeAfterPanels() {
    const int id = std::exchange(heldBack_, 0);
    if (id && app::mainValue().CURRENT_SCENE == app::MainValue::GAME_SCENE) controlFtue(id);
}

const FtueItem* FtueManager::getFtueIte(int id) const {
    const auto found = configs_.find(id);
    return found == configs_.end() ? nullptr : &found->second;
}

bool FtueManager::haveFtueByLv(int level) const {
    return std::ranges::any_of(configs_, [level](const auto& entry) { return entry.second.level == level; });
}

rt::Rect FtueManager::clickableRectOf(int id) const {
    const FtueItem* step = getFtueIte(id);
    return step ? step->mouseShape.getShapeRect(offsetOf(id)) : rt::Rect{};
}

// Whatever lands on this layer has not reached the game, so it cannot be what an action step asks for.
void FtueManager::onTouch(rt::TouchEvent& event) {
    const rt::Touch* touch = event.getTouch(this);
    if (!touch || !showing_) {
        armed_ = false;
    } else if (touch->phase == rt::TouchPhase::Began) {
        armed_ = !getFtueIte(currentID_)->trigger;
    } else if (touch->phase == rt::TouchPhase::Ended && armed_) {
        removeFtue();
    }
}

}  // namespace ftue
