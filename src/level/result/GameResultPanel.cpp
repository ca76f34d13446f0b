/*
 * Plays the win or loss clip with its sound, and when the clip ends, takes the panel down and
 * passes the same code on to GameResult.
 */
#include "level/result/GameResultPanel.h"

#include "app/MainValue.h"
#include "level/common/Clip.h"
#include "level/common/Shell.h"
#include "level/result/GamePopup.h"
#include "level/result/GameResult.h"
#include "meta/topbar/TopBar.h"
#include "runtime/core/Scope.h"
#include "treasure/rules/GameStateType.h"

namespace level {
namespace {

constexpr double kLossRise = 10;

}  // namespace

GameResultPanel& GameResultPanel::getInstance() {
    return rt::scoped<GameResultPanel>();
}

void GameResultPanel::initData(int code) {
    // The panel is one shared instance, so whatever an earlier result left in it goes first.
    removeChildren(true);
    const bool won = treasure::GameStateType::isSuccess(code);
    const auto clip = add<Clip>(won ? "GameResult/GameWin" : "GameResult/GameLose");
    if (!won) clip->setY(-kLossRise);
    playSound(won ? Sound::IngameWin : Sound::IngameLose);
    clip->play("1", rt::guard(this, [this, code] { finish(code); }));
}

void GameResultPanel::finish(int code) {
    setTopBarTouchable(true);
    meta::TopBar::getInstanse().resetSettingMenu();
    GamePopup::getInstance().removePanel(*this);
    removeChildren(true);
    // decide stores nothing outside GAME_MODEL, so there is no result to apply there either.
    if (app::mainValue().CURRENT_MODEL == app::MainValue::GAME_MODEL)
        GameResult::getInstance().onGetResult(code);
}

}  // namespace level
