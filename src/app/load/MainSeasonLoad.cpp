/*
 * Shows the title screen and leads from it into the map or an interrupted level. It starts with
 * the caption alone; onComplete, called when loading is done, brings in the character, and the end
 * of its rise reveals the start button. A tap on that goes on directly or by way of the daily
 * board, and both ways end in goOn, which has the LoadingManager dispose of this screen. Positions
 * are in canvas units, of which visibleArea gives the part on screen.
 */
#include "app/load/MainSeasonLoad.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "app/AssetsManager.h"
#include "app/VQJ.h"
#include "app/load/LoadingManager.h"
#include "app/load/Pictures.h"
#include "app/scene/GameController.h"
#include "app/sound/SoundManager.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "app/ui/PanelEase.h"
#include "app/ui/Veil.h"
#include "data/DataManager.h"
#include "data/save/LastGameInfo.h"
#include "data/save/Storage.h"
#include "meta/daily/DailyPanel.h"
#include "meta/daily/DownNewVersionUI.h"
#include "meta/map/MapUI.h"
#include "online/stats/StatisticsManagerNew.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Timers.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/button/SpeBtn.h"
#include "toolkit/factory/ConstUIValue.h"
#include "toolkit/tween/BtnTween.h"
#include "toolkit/tween/EFTTween.h"

namespace app {
namespace {

namespace ui = toolkit::ui;
using toolkit::BtnTween;

constexpr rt::Point kCanvas{MainValue::Game_MAX_Width, MainValue::Game_MAX_HEIGHT};
constexpr rt::Point kLogoAt{80, 65};
constexpr double kLogoScale = 0.95;
constexpr rt::Point kCaptionAt{kCanvas.x / 2 + 15, 600};
constexpr rt::Point kStartButtonAt{kCanvas.x / 2 + 5, 870};
constexpr double kVersionScale = 0.3;

/// Counted from the top right corner of the visible area.
constexpr rt::Point kCharacterAt{-230, 640};
constexpr double kCharacterScale = 0.9;
constexpr int kCharacterDepth = 2;  // over the background and the logo
constexpr double kCharacterDelaySeconds = 0.1;
constexpr double kCharacterRise = 80;
constexpr double kCharacterRiseSeconds = 0.9;

constexpr double kBoardInterval = 0.05;
constexpr double kBoardInSeconds = 0.5;
constexpr double kBoardOutSeconds = 0.3;

/// "1.0.0" for the application version 100.
std::string versionText() {
    // The join puts a dot between the characters of the number, and only the first three count:
    // 1234 would show as 1.2.3.
    return fmt::format("{}", fmt::join(std::to_string(VQJ::gameVersion()[0]).substr(0, 3), "."));
}

}  // namespace

MainSeasonLoad::MainSeasonLoad() {
    const auto& lastGame = data::LastGameInfo::getData();
    // The stored value is a map page only when it holds an int; with nothing stored, or another
    // kind of value, the map opens on page 0.
    const int* page = lastGame ? std::get_if<int>(&*lastGame) : nullptr;
    meta::MapUI::setCurPage(page ? *page : 0);

    background_ = ui::put(this, makePicture(BgLoading), kCanvas.x / 2, kCanvas.y / 2);
    background_->centerPivot();

    logo_ = ui::put(this, ui::scaled(makePicture(MainLogo), kLogoScale), kLogoAt.x, kLogoAt.y);
    logo_->setVisible(false);
    BtnTween::addObj(logo_, BtnTween::TWEEN_UPDOWN);

    caption_ = addChild(makeLoadingCaption(kCaptionAt));

    startButton_ = add<toolkit::SpeBtn>(toolkit::BTN_YELLOW, "开 始 游 戏");
    startButton_->setPosition(kStartButtonAt);
    startButton_->setVisible(false);
    BtnTween::addObj(startButton_, BtnTween::TWEEN_FAST);
    ui::onTap(startButton_, this, &MainSeasonLoad::onStart);

    version_ = addChild(ui::scaled(ui::text("SysSkyBlue", versionText()), kVersionScale));
    // Comes last, since it places the version text by its width.
    resize();
}

rt::Rect MainSeasonLoad::visibleArea() {
    const double width = mainValue().visibleWidth();
    const double height = mainValue().visibleHeight();
    // Centres the screen on the canvas: 640 by 960 visible units start at 64, 88 and end at 704,
    // 1048. On a screen larger than the canvas the start is negative.
    return {(kCanvas.x - width) / 2, (kCanvas.y - height) / 2, width, height};
}

void MainSeasonLoad::onComplete() {
    online::StatisticsManagerNew::loginOG();
    ui::release(caption_);
    // Stored only when there is none yet, so a later start keeps the first date.
    if (!data::Storage::getSysDate()) data::Storage::saveSysDate();
    if (mainValue().game_hasnewVision) meta::DownNewVersionUI::getInstance().addToShowList();
    rt::delayedCall(this, kCharacterDelaySeconds, [this] { showCharacter(); });
}

void MainSeasonLoad::resize() {
    const rt::Rect area = visibleArea();
    // On a screen beyond the canvas, the map would show and take touches at the edges.
    background_->setScale(std::max({1.0, area.width / kCanvas.x, area.height / kCanvas.y}));
    if (version_) version_->setPosition(area.right() - version_->width(), area.y);
}

void MainSeasonLoad::GC() {
    // Goes first, so that a pending showCharacter cannot run on released parts.
    rt::cancelCalls(this);
    AssetsManager::getInstance().clearArmature(std::exchange(character_, nullptr));
    // The tweens let go of the button and the logo while the pointers still name them; the release
    // comes after.
    BtnTween::remvoeObj(startButton_);
    BtnTween::remvoeObj(logo_);
    ui::release(background_, logo_, caption_, startButton_, version_);
    removeChildren();
}

void MainSeasonLoad::showCharacter() {
    logo_->setVisible(true);
    SoundManager::getInstance().playSoundEffect(SoundManager::OutgameStart);

    character_ = AssetsManager::getInstance().creatArmature("loadgirl");
    // The start button follows the rise, also when the character could not be loaded.
    const auto figure =
        addChildAt(character_ ? character_->display() : rt::make<rt::Sprite>(), kCharacterDepth);
    figure->setScale(kCharacterScale);
    // With the visible area ending at x 704 and starting at y 88, the character comes to rest at
    // 474, 728. The tween starts it 80 units lower, at 808.
    figure->setPosition(rt::Point{visibleArea().right(), visibleArea().y} + kCharacterAt);
    rt::tweenFrom(figure, kCharacterRiseSeconds)
        .y(figure->y() + kCharacterRise)
        .ease(rt::ease::sineOut)
        .onComplete(this, [this] { onCharacterRisen(); });
}

void MainSeasonLoad::onCharacterRisen() {
    // The button may have been released by GC in the meantime.
    if (startButton_) startButton_->setVisible(true);
    if (character_) character_->play("1", {.plays = rt::Playback::kLoop});
}

void MainSeasonLoad::onStart() {
    const auto& daily = data::user().getDailyData();
    // The board shows only when both counts agree and are above zero; without daily data the game
    // goes straight on.
    if (daily && daily->dayCount > 0 && daily->days == daily->dayCount)
        return showDailyBoard(daily->dayCount);
    goOn();
    // goOn has made the manager give this screen up, so nothing from here on may use a member.
    SoundManager::getInstance().playSoundEffect(SoundManager::LB_Click);
}

// While the board slides only the board itself is untouchable, so that no tap falls through to the map.
void MainSeasonLoad::showDailyBoard(int day) {
    const rt::Rect area = visibleArea();
    ui::put(this, rt::make<Veil>(), area.x, area.y);
    // Adding the text again lifts it above the new veil.
    addChild(version_);

    const auto board = rt::share(&meta::DailyPanel::getInstance(day));
    board->setRemoveFun(rt::guard(this, [this](rt::Callback cleanUp, const rt::Ptr<rt::Sprite>& leaving) {
        removeDailyBoard(std::move(cleanUp), leaving);
    }));
    ui::putCenteredX(this, board, area.center().x, area.y - board->height());
    board->setTouchable(false);
    // Slides the board from just above the visible area to its middle. With the area from 88 to
    // 1048 and a board 700 high, y runs from -612 to 568 - 350 = 218, and only then does the board
    // take touches.
    toolkit::EFTTween::getInstance().pushTeamMove(
        {board}, "y", area.center().y - board->height() / 2, kBoardInterval, board.get(),
        [board = board.get()] { board->setTouchable(true); }, kBoardInSeconds, 0, moveUpEase);
}

void MainSeasonLoad::removeDailyBoard(rt::Callback cleanUp, const rt::Ptr<rt::Sprite>& board) {
    // A second request while the board is leaving is dropped, so goOn cannot run twice.
    if (std::exchange(boardLeaving_, true)) return;
    board->setTouchable(false);
    const auto onGone = [this, cleanUp = std::move(cleanUp)] {
        // The board's clean-up runs before goOn, which disposes of this screen.
        if (cleanUp) cleanUp();
        goOn();
    };
    toolkit::EFTTween::getInstance().pushTeamMove({board}, "y", visibleArea().bottom(), kBoardInterval, this,
                                                  onGone, kBoardOutSeconds);
}

void MainSeasonLoad::goOn() {
    ScreenMoveCenter::setEnabled(true);
    mainValue().CURRENT_SCENE = MainValue::MAP_SCENE;
    // An interrupted level is resumed over the map scene set above. Otherwise the record is reset,
    // which loses nothing here, as the constructor has already handed its page to the map.
    if (data::LastGameInfo::getSnapshot()) {
        GameController::getInstance().resumeGame();
    } else {
        data::LastGameInfo::setData({});
    }
    // Stays last, because the manager drops its hold on this object here.
    LoadingManager::getInstance().disposeMainLoading();
}

}  // namespace app
