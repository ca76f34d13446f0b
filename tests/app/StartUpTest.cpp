/*
 * These tests follow the game from launch to the map, with its timing, stored versions and limits,
 * missing or damaged files, the title screen and its daily board, and then try the screen fade,
 * the loading overlay and armature clean-up. Most of them run a whole game in a harness, move it
 * on by frames or seconds, and look for nodes by type or label. What a start reads has to be
 * stored or damaged before that start, and daily data has to be set before the start button is
 * tapped.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/AppDescriptor.h"
#include "app/AssetsManager.h"
#include "app/Language.h"
#include "app/Main.h"
#include "app/VQJ.h"
#include "app/load/ImageLoading.h"
#include "app/load/LoadingManager.h"
#include "app/load/MainSeasonLoad.h"
#include "app/load/ScreenChange.h"
#include "app/ui/UIManager.h"
#include "data/DataManager.h"
#include "data/save/DataConstValue.h"
#include "data/save/Storage.h"
#include "meta/daily/DailyPanel.h"
#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureClock.h"
#include "runtime/core/Application.h"
#include "runtime/core/Scope.h"
#include "runtime/device/AlertView.h"
#include "runtime/device/Alerts.h"
#include "runtime/display/Screen.h"
#include "support/GameHarness.h"

namespace app {
namespace {

using support::GameHarness;

constexpr std::string_view kStartLabel = "开 始 游 戏";

// Null once the map has taken over, so it also tells whether the title is still there.
MainSeasonLoad* title() {
    return LoadingManager::getInstance().mainLoad();
}

// The node that a touch at this point would reach. Tests ask whether it lies inside a given layer,
// to show what catches the touch.
rt::Node* hitAt(rt::Point at) {
    return &rt::service<rt::Screen>().hitTest(at);
}

TEST(StartUp, WithoutAServerItRunsByTheClock) {
    GameHarness game;
    // At 60 frames a second the start falls on frame 180, exactly 3 s in; one frame earlier
    // nothing is initialised.
    game.frames(179);
    EXPECT_FALSE(Main::instance().hasInit);
    game.frames();
    EXPECT_TRUE(Main::instance().hasInit);
    EXPECT_EQ(game.device().music, "bg_map");

    // The loading picture stays for another 240 frames, or 4 s, and the top bar appears in the
    // same frame in which it goes.
    game.frames(239);
    EXPECT_TRUE(game.find<ImageLoading>());
    EXPECT_FALSE(UIManager::getInstance().getTopBar());
    game.frames();
    EXPECT_FALSE(game.find<ImageLoading>());
    EXPECT_TRUE(UIManager::getInstance().getTopBar());

    game.frames(59);
    EXPECT_FALSE(game.find(kStartLabel));
    // The start button comes somewhere between the 60th and 62nd frame after loading.
    game.frames(3);
    EXPECT_TRUE(game.find("1.0.0"));
    EXPECT_EQ(std::ranges::count(game.device().sounds, "OutgameStart"), 1);
    EXPECT_TRUE(data::Storage::getSysDate());
    EXPECT_EQ(mainValue().CURRENT_SCENE, "");

    game.tapButton(kStartLabel);
    EXPECT_EQ(mainValue().CURRENT_SCENE, "map_scene");
    EXPECT_FALSE(title());
}

TEST(StartUp, ReadsWhatTheApplicationSaysOfItself) {
    GameHarness game;
    game.advance(0.1);
    EXPECT_EQ(AppDescriptor::getVersion(), "1.0.0");
    EXPECT_EQ(AppDescriptor::getBundleID(), "game.quillmarsh");
    EXPECT_FALSE(AppDescriptor::getTime().empty());
    EXPECT_EQ(AppDescriptor::getChannelID(), "0|3|0|0");
}

TEST(StartUp, FitsTheDesignIntoTheScreen) {
    GameHarness game({}, {.width = 720, .height = 1280});
    // 720 / 640 = 1.125. The height of 1280 is then about 1137.8 design units, which the loading
    // picture's 642 by 1139 covers.
    EXPECT_EQ(mainValue().Game_Scale, 1.125);
    EXPECT_EQ(game.find<ImageLoading>()->bounds(), (rt::Rect{0, 0, 642, 1139}));

    game.toTitle();
    // A squarer screen given after the start: the visible width stays 720, and the height becomes
    // 720 * 2048 / 1536 = 960.
    rt::service<rt::Screen>().resize(1536, 2048);
    EXPECT_DOUBLE_EQ(mainValue().visibleWidth(), 720);
    EXPECT_DOUBLE_EQ(mainValue().visibleHeight(), 960);
    // The middle of a 768 by 1136 design has to land in the middle of the 1536 by 2048 screen.
    const rt::Point middle = title()->localToGlobal({384, 568});
    EXPECT_DOUBLE_EQ(middle.x, 768);
    EXPECT_DOUBLE_EQ(middle.y, 1024);

    rt::service<rt::Screen>().resize(720, 1600);
    // On a very tall screen a touch 5 pixels above the lower edge still belongs to the title, so
    // no dead strip is left.
    EXPECT_TRUE(title()->contains(hitAt({360, 1595})));
}

TEST(StartUp, AStoredVersionIsAdoptedOnlyWhenAllThreeNumbersAreHigher) {
    GameHarness game;
    // Each of the first three rows lowers one number of the fourth, and that alone is enough for
    // the stored version to be refused.
    for (const auto& [stored, adopted] : {std::pair{VersionTriple{100, 330, 2}, false},
                                          {{101, 320, 2}, false},
                                          {{101, 330, 1}, false},
                                          {{101, 330, 2}, true}}) {
        data::Storage::saveSystemData(data::DataConstValue::CURRENT_VERSION, stored);
        game.restartToTitle();
        EXPECT_EQ(VQJ::gameVersion(), adopted ? stored : MainValue::kBuiltInVersion);
        EXPECT_TRUE(game.find(adopted ? "1.0.1" : "1.0.0"));
    }
    // By now 101, 330, 2 is in force. A lower middle number is refused with a log entry, even with
    // a higher last one, while the call after it may lower the last number to 0.
    VQJ::setGameVersion({101, 329, 5});
    EXPECT_TRUE(game.logged("VQJ 版本错误"));
    VQJ::setGameVersion({101, 330, 0});
    EXPECT_EQ(VQJ::gameVersion(), (VersionTriple{101, 330, 0}));
}

TEST(StartUp, AStoredLevelLimitOnlyEverOpensMore) {
    GameHarness game;
    // The larger of the stored and the built-in limit wins: 300 leaves 320 in place, and 340
    // replaces it.
    for (const auto& [stored, open] : {std::pair{300, 320}, {340, 340}}) {
        data::Storage::saveSystemData(data::DataConstValue::CLIENT_OPEN_MAXLEVEL, stored);
        game.restart();
        EXPECT_EQ(mainValue().GAME_OPENMAXLEVEL, open);
    }
}

TEST(StartUp, TheBackKeyAsksBeforeItExits) {
    GameHarness game;
    game.toTitle();
    game.pressKey(rt::Key::BACK);
    ASSERT_TRUE(rt::Alerts::getInstance().showing());
    game.answerAlert(false);
    EXPECT_FALSE(rt::Alerts::getInstance().showing());
    EXPECT_FALSE(rt::Application::getInstance().exitRequested());

    // Asked again after a refusal, the dialog must come up a second time.
    game.pressKey(rt::Key::BACK);
    game.answerAlert(true);
    EXPECT_TRUE(rt::Application::getInstance().exitRequested());
}

TEST(StartUp, FilesThatFailToLoadDoNotKeepTheStartButtonAway) {
    GameHarness game;
    game.expectMissing("");
    // Just before the start at 3 s, so the bad names are already queued when the game's own
    // loading begins.
    game.advance(2.9);
    AssetsManager::getInstance().enqueue(std::vector<std::string>{"assets/nothing", "Level/1.json"});
    game.advance(3);
    EXPECT_TRUE(game.logged("assets/nothing"));
    EXPECT_FALSE(AssetsManager::getInstance().isLoaded("1"));

    ASSERT_TRUE(AssetsManager::getInstance().isLoaded("outgame1"));
    // Data that did load is taken away again; the way to the map has to work without it.
    AssetsManager::getInstance().removeData("outgame1");
    AssetsManager::getInstance().removeData("outgame2");
    game.toMap();
    EXPECT_EQ(mainValue().CURRENT_SCENE, "map_scene");
}

TEST(StartUp, AMissingDataFileEndsTheStartWithItsName) {
    GameHarness game;
    // Redirected before the 3 s mark, when the data files are read.
    rt::service<rt::Folders>().application /= "nowhere";
    game.advance(3.1);
    EXPECT_TRUE(game.logged("infos_enUS.xml"));
    EXPECT_THAT(rt::Application::getInstance().failure(), testing::HasSubstr("infos_enUS.xml"));
    // Said in a dialog before the end, since a game started from the desktop has no other way to say it.
    const rt::Alert* notice = rt::Alerts::getInstance().showing();
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->message, testing::HasSubstr("infos_enUS.xml"));
    // The game waits for the player however long the notice stands; only the answer ends it.
    game.advance(10);
    EXPECT_FALSE(rt::Application::getInstance().exitRequested());
    EXPECT_FALSE(rt::Alerts::getInstance().view()->cancelButton().visible()) << "there is nothing to choose";
    game.answerAlert(true);
    EXPECT_TRUE(rt::Application::getInstance().exitRequested());
}

/// The player reads which file to look for, whole on its line, as the installation names it.
TEST(StartUp, TheBrokenInstallationDialogNamesTheFileWholeWithinTheInstallation) {
    for (const rt::Path damaged : {"res/xml/infos_enUS.xml", "res/xml/ftue.xml"}) {
        SCOPED_TRACE(damaged.string());
        const support::TempFolder shipped;
        const rt::Path installed = rt::Folders::findApplicationFolder("quillmarsh");
        // The damaged file is left out of the mirror and then written there with tags that never
        // close, so it exists but cannot be parsed.
        support::mirrorWithout(installed, shipped.path(), damaged);
        support::writeFile(shipped.path() / damaged, "<infos><goods>");
        GameHarness game({}, {.launch = support::shippingFrom(shipped.path())});
        game.advance(3.1);
        EXPECT_THAT(rt::Application::getInstance().failure(), testing::HasSubstr(damaged.string()));
        ASSERT_TRUE(rt::Alerts::getInstance().view());
        const auto& lines = rt::Alerts::getInstance().view()->messageLines();
        // One line must equal the path exactly: wrapping it, or adding words to that line, would
        // fail here.
        EXPECT_THAT(lines, testing::Contains(damaged.string()));
        for (const std::string& line : lines) {
            // Neither the temporary copy's folder nor that of the real installation may show up in
            // the text.
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(shipped.path().string())));
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(installed.string())));
        }
    }
}

TEST(TitleScreen, ShowsTheDailyBoardOnlyWhenItIsDue) {
    // Of these pairs only 3 and 3 bring up the board: 2 and 3 differ, and 0 and 0 agree but are
    // zero.
    for (const auto& [daily, due] :
         {std::pair{data::DailyData{3, 3}, true}, {{2, 3}, false}, {{0, 0}, false}}) {
        GameHarness game;
        game.toTitle();
        // Set after the title is up and before the tap, because the tap decides whether the board
        // is shown.
        data::user().setDailyData(daily);
        game.tapButton(kStartLabel);
        ASSERT_EQ(game.find<meta::DailyPanel>() != nullptr, due);
        ASSERT_EQ(title() != nullptr, due);
        if (!due) continue;
        // The board is still sliding in.
        EXPECT_TRUE(title()->contains(hitAt({320, 600})));
        // The title catches the touch, but not its start button, so a second tap cannot start the
        // game again beneath the board.
        EXPECT_FALSE(title()->startButton()->contains(hitAt(GameHarness::centerOf(*title()->startButton()))));
    }
}

TEST(TitleScreen, KeepsTapsFromTheMapUntilTheClaimedBoardHasSlidOut) {
    GameHarness game;
    game.toTitle();
    data::user().setDailyData({3, 3});
    game.tapButton(kStartLabel);
    // Gives the board time to slide in before its button is tapped.
    game.advance(0.6);
    game.tapButton(Language::getLanguage("Daily_button"));
    // Checked in each frame until the title goes, for at most 60 frames; a title that never leaves
    // fails the check after the loop.
    for (int frame = 0; title() && frame < 60; ++frame, game.frames()) {
        ASSERT_TRUE(title()->contains(hitAt({320, 300}))) << frame;
    }
    EXPECT_FALSE(title());
    EXPECT_FALSE(game.find<meta::DailyPanel>());
    EXPECT_EQ(mainValue().CURRENT_SCENE, "map_scene");
}

TEST(ScreenChangeTest, FadesEitherWayAndThenRemovesItself) {
    support::Harness harness;
    for (const auto& [type, from, to] :
         {std::tuple{ScreenChange::TYPE_IN, 1.0, 0.0}, {ScreenChange::TYPE_OUT, 0.0, 0.9}}) {
        std::vector<double> alphas;
        // Passed to the fade as its callback and also called once by hand. The list therefore
        // holds the alpha at the start and at the end, and a callback that ran twice would add a
        // third entry. The fade must still be on the stage when it calls back.
        const auto note = [&] { alphas.push_back(harness.find<ScreenChange>()->alpha()); };
        ScreenChange::play(rt::nativeStage(), note, type);
        note();
        harness.advance(0.65);
        EXPECT_EQ(alphas, (std::vector{from, to}));
        EXPECT_FALSE(harness.find<ScreenChange>());
    }
}

TEST(LoadingOverlay, TakesEveryTouchUntilItIsRemovedOnce) {
    GameHarness game;
    game.toMap();
    auto& layer = LoadingManager::getInstance();
    // Removing an overlay that was never added must do no harm.
    layer.removeGameLoading();
    layer.addGameLoading();
    // Adding twice still makes one overlay, since a single removal leaves no children.
    layer.addGameLoading();
    EXPECT_TRUE(layer.contains(hitAt({5, 955})));
    layer.removeGameLoading();
    EXPECT_EQ(layer.numChildren(), 0);
}

TEST(AssetsManagerTest, AnArmatureRunsOnTheClockUntilItIsReleased) {
    GameHarness game;
    game.toMap();
    auto& assets = AssetsManager::getInstance();
    // Held by the test as well, so its state can still be read after it has been released.
    const auto armature = assets.creatArmature("loadgirl");
    ASSERT_TRUE(armature);
    Main::instance().addChild(armature->display());
    armature->play("1", {.duration = 1, .plays = 1});
    // Marks the armature for release at the end of its movement. One play of 1 s leaves it alive
    // at 0.9 s and gone at 1.1 s, off both the display and the clock.
    assets.addNeedClearList(armature);
    game.advance(0.9);
    EXPECT_FALSE(armature->disposed());
    game.advance(0.2);
    EXPECT_TRUE(armature->disposed());
    EXPECT_FALSE(armature->display()->parent());
    EXPECT_FALSE(rt::ArmatureClock::getInstance().contains(armature.get()));
    // Clearing an armature that has already been released must be harmless.
    assets.clearArmature(armature);
}

}  // namespace
}  // namespace app
