/*
 * Carries the whole game from its splash to the map or into a level by stepping the harness's
 * clock until a condition holds. The prepared save is written inside the launch callback, after
 * the run's folders and clock are provided and before the game starts. Start-up and level loading
 * pass in long frames through `hurryUntil`, while panels are waited for at the normal frame rate.
 * A wait in vain records a failure and the method carries on.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include "app/MainValue.h"
#include "app/VQJ.h"
#include "app/load/LoadingManager.h"
#include "app/load/MainSeasonLoad.h"
#include "app/scene/GameController.h"
#include "data/save/Storage.h"
#include "shop/intro/VinesPanel.h"

namespace support {
namespace {

using app::PanelManager;

// 240 frames of 0.25 s bound a wait at 60 s on the game's clock.
constexpr double kLongFrameSeconds = 0.25;
constexpr int kMostLongFrames = 240;
constexpr int kScorePerStar = 2000;

void store(const PreparedSave& save) {
    data::Storage::init();
    data::PlayerRecord record = data::Storage::loadData();
    data::UserData& user = record.localData.uData;
    user.max_level = save.maxLevel;
    user.cash = save.gems;
    user.energy = save.lives;
    for (const auto& [id, count] : save.items) user.items.put(id, count);
    // The highest level itself gets no record: with `maxLevel` 25 this fills levels 1 to 24, each
    // with 6000 points at 3 stars, and with 1 it fills none.
    for (int level = 1; level < save.maxLevel; ++level) {
        record.serverData.lvData[level] = {.score = save.stars * kScorePerStar, .stars = save.stars};
    }
    record.localData.lastGameInfo = 0;  // the map opens on the highest level's page
    if (save.edit) save.edit(record);
    data::Storage::saveData(record);
}

HarnessOptions launchingGame(PreparedSave save, HarnessOptions options) {
    // Copies of the callback share this one optional. Launch runs at each start and the first one
    // empties it, so a restart keeps the progress that the game has saved.
    const auto unstored = std::make_shared<std::optional<PreparedSave>>(std::move(save));
    options.launch = [unstored, before = std::move(options.launch)] {
        if (const auto first = std::exchange(*unstored, std::nullopt)) store(*first);
        if (before) before();
        app::VQJ::launch();
    };
    return options;
}

rt::Node* shownStartButton() {
    const app::MainSeasonLoad* title = app::LoadingManager::getInstance().mainLoad();
    return title && title->startButton()->visible() ? title->startButton().get() : nullptr;
}

}  // namespace

GameHarness::GameHarness(PreparedSave save, HarnessOptions options)
    : Harness(launchingGame(std::move(save), std::move(options))) {}

void GameHarness::toTitle() {
    EXPECT_TRUE(hurryUntil(shownStartButton)) << "the start button never showed";
}

void GameHarness::toMap() {
    toTitle();
    tap(shownStartButton());
    // The swiper takes no swipe in its first frames.
    frames(3);
}

void GameHarness::restartToTitle() {
    restart();
    toTitle();
}

void GameHarness::restartToMap() {
    restart();
    toMap();
}

void GameHarness::enterLevel(int level) {
    // Skipped once the title is gone and that flag is set, so that one level can follow another
    // within a run.
    if (app::LoadingManager::getInstance().mainLoad() || !app::VQJ::showShanPingEnd()) toMap();
    auto& controller = app::GameController::getInstance();
    app::mainValue().setSELECTED_LEVEL(level);
    app::LoadingManager::getInstance().addGameLoading();
    controller.startLoadGameRes([&controller] { controller.enterGame(); });
    waitForLevel();
}

void GameHarness::waitForLevel() {
    EXPECT_TRUE(hurryUntil([] {
        return app::mainValue().CURRENT_SCENE == app::MainValue::GAME_SCENE &&
               !app::LoadingManager::getInstance().isGameLoading() &&
               PanelManager::getInstance().isSettled() &&
               !PanelManager::getInstance().isShowing(&shop::VinesPanel::getInstance());
    })) << "the level never started";
}

void GameHarness::tapButton(std::string_view label) {
    const rt::Node* text = find(label);
    ASSERT_TRUE(text) << "nothing reads " << label;
    tap(text);
}

void GameHarness::waitForNoPanel() {
    EXPECT_TRUE(advanceUntil([] { return !PanelManager::getInstance().topPanel(); })) << "a panel stays up";
}

void GameHarness::settle() {
    EXPECT_TRUE(advanceUntil([] { return PanelManager::getInstance().isSettled(); }))
        << "the panels keep moving";
}

toolkit::AUI* GameHarness::waitForPanel(const std::function<bool(toolkit::AUI*)>& wanted) {
    const PanelManager& panels = PanelManager::getInstance();
    // `topPanel` may be null here, which the template's cast turns into false. Asking `isSettled`
    // first keeps a panel that is still entering from being returned.
    const bool found = advanceUntil([&] { return panels.isSettled() && wanted(panels.topPanel()); });
    EXPECT_TRUE(found) << "the panel never became active";
    return found ? panels.topPanel() : nullptr;
}

// The condition is asked before each frame, so one that holds already costs no time, and again at
// the end, so it must bear repeated calls.
bool GameHarness::hurryUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < kMostLongFrames && !condition(); ++frame) jump(kLongFrameSeconds);
    return condition();
}

}  // namespace support
