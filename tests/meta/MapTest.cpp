/*
 * Plays on the level map from prepared saves and checks its marks, pages, locks, the gate to the
 * next region, the start panel, the life clock and the top bar. A test edits the save before the
 * game starts, goes to the map, taps a mark, lock or button and waits for the panel that should
 * follow. What the map shows is read through marksOnScreen() and pageOnScreen(), which are right
 * once a page turn has ended. The page number, the highest level and the panels are shared state
 * of the game, so some tests change them directly and then have the map filled again.
 */
#include <gmock/gmock.h>

#include "app/MainValue.h"
#include "app/load/LoadingManager.h"
#include "app/scene/GameController.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/save/SaveRecords.h"
#include "data/save/Storage.h"
#include "level/result/EndPanel.h"
#include "meta/gate/UnlockBlockPanel.h"
#include "meta/map/LevelPage.h"
#include "meta/map/MapLevelMark.h"
#include "meta/map/MapMarkStars.h"
#include "meta/map/MapUI.h"
#include "meta/start/StartPanel.h"
#include "meta/topbar/TopBar.h"
#include "shop/gems/BuyGemsPanel.h"
#include "shop/lives/AddLifePanel.h"
#include "support/TutorialGame.h"
#include "toolkit/button/SpeBtn.h"
#include "toolkit/factory/ConstUIValue.h"
#include "toolkit/panel/AUI.h"
#include "toolkit/panel/TiShiUI.h"

namespace meta {
namespace {

using app::PanelManager;
using support::GameHarness;
using support::PreparedSave;
using testing::ElementsAre;

constexpr std::string_view kPlay = "开 始";
constexpr std::string_view kClose = "button 30";
constexpr std::string_view kRightArrow = "icon 30";
/// Beside the marks, on the lock of a locked page.
constexpr rt::Point kBesideMarks{320, 440};

PanelManager& panels() {
    return PanelManager::getInstance();
}

int highest() {
    return data::user().getMaxLevel();
}

/// The marks of the page on screen, by level.
std::map<int, const MapLevelMark*> marksOnScreen(GameHarness& game) {
    std::map<int, const MapLevelMark*> marks;
    for (const MapLevelMark* mark : game.findAll<MapLevelMark>()) {
        const double x = GameHarness::centerOf(*mark).x;
        // Marks of the neighbouring pages exist as well; their centres lie beside the screen. In
        // the middle of a turn, marks of two pages would be mixed.
        if (x > 0 && x < game.options().width) marks[mark->getLevel()] = mark;
    }
    return marks;
}

// In rising order, as the map is sorted by level, so the tests can compare with ElementsAre.
std::vector<int> openLevels(GameHarness& game) {
    std::vector<int> open;
    for (const auto& [level, mark] : marksOnScreen(game)) {
        if (mark->isActive()) open.push_back(level);
    }
    return open;
}

LevelPage& pageOnScreen() {
    // Throws std::bad_cast when the swiper holds pages of another kind, such as those of an open
    // window.
    return dynamic_cast<LevelPage&>(*app::ScreenMoveCenter::currentPage());
}

void nextPage(GameHarness& game) {
    // The arrow has to be there, so this cannot be called on the last page. The half second lets
    // the turn finish.
    game.tap(game.find(kRightArrow));
    game.advance(0.5);
}

TEST(MapTest, ANewPlayerPlaysTheFirstLevelFromItsMarkAndComesBackToItsStars) {
    support::TutorialGame game;
    game.toMap();
    EXPECT_TRUE(game.find("1/17"));
    EXPECT_THAT(openLevels(game), ElementsAre(1));
    EXPECT_FALSE(pageOnScreen().hasLock());

    game.tap(marksOnScreen(game).at(1));
    ASSERT_TRUE(game.waitForPanel<StartPanel>());
    game.tapButton(kPlay);
    game.waitForLevel();
    // The start takes one of the ten lives.
    EXPECT_EQ(data::user().getLife(), 9);
    for (int step = 0; step < 3; ++step) game.doStep();
    game.playUntilStep();
    ASSERT_TRUE(game.waitForPanel<level::EndPanel>());
    game.tap(game.find(kClose));
    // The scene alone is not enough: a panel may still lie over the map and would cover the marks.
    EXPECT_TRUE(game.advanceUntil(
        [] { return app::mainValue().CURRENT_SCENE == app::MainValue::MAP_SCENE && !panels().topPanel(); }));

    // Read again after the level, because the marks found before it may no longer exist.
    const auto marks = marksOnScreen(game);
    EXPECT_GT(marks.at(1)->stars()->starNum(), 0);
    EXPECT_EQ(marks.at(1)->stars()->starNum(), data::LevelDataManager::getInstence().getStarsByLevel(1));
    EXPECT_THAT(openLevels(game), ElementsAre(1, 2));
    // Winning neither costs another life nor gives the first one back.
    EXPECT_EQ(data::user().getLife(), 9);
}

TEST(MapTest, MarksShowTheBestStarsAndOneForAPassedLevelWithoutARecord) {
    // The levels won have 2 stars each. Level 3 then loses its record and level 2 gets a better
    // one, to be told apart below.
    GameHarness game({.maxLevel = 41, .stars = 2, .edit = [](data::PlayerRecord& save) {
                          save.serverData.lvData.erase(3);
                          save.serverData.lvData[2].stars = 3;
                      }});
    game.toMap();
    ASSERT_TRUE(game.find("3/17"));
    EXPECT_THAT(openLevels(game), ElementsAre(41));
    // Level 41 is open but not yet won, so it has no stars.
    EXPECT_EQ(marksOnScreen(game).at(41)->stars()->starNum(), 0);
    for (int page = 0; page < 2; ++page) {
        app::ScreenMoveCenter::backPage();
        game.advance(0.5);
    }
    const auto marks = marksOnScreen(game);
    EXPECT_EQ(marks.at(1)->stars()->starNum(), 2);
    EXPECT_EQ(marks.at(2)->stars()->starNum(), 3);
    // Level 3 lies below the highest level and so counts as passed; without a record it gets one
    // star, not none.
    EXPECT_EQ(marks.at(3)->stars()->starNum(), 1);
}

TEST(MapTest, TheStoredPageIsShownAsFarAsItStillExists) {
    const struct {
        // A stored 0 means no page, and the map opens at the highest level: with 20 levels to a
        // page, 45 is on page 3. Other values are used as they are up to the last page, so 30
        // becomes 17.
        int maxLevel, stored;
        const char* text;
        bool lock;
    } cases[] = {
        {45, 0, "3/17", false},
        {1, 16, "16/17", true},
        {1, 17, "17/17", false},
        // Left by a run in which more levels were open.
        {1, 30, "17/17", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        GameHarness game({.maxLevel = each.maxLevel, .edit = [&](data::PlayerRecord& save) {
                              save.localData.lastGameInfo = each.stored;
                          }});
        game.toMap();
        EXPECT_TRUE(game.find(each.text));
        // The page in the save must be the one on show, so a number that was too high is corrected
        // there too.
        EXPECT_EQ(data::Storage::getLastMapPage(), MapUI::curPage());
        EXPECT_EQ(pageOnScreen().hasLock(), each.lock);
        EXPECT_EQ(game.find("敬请期待", &pageOnScreen()) != nullptr, MapUI::curPage() == 17);

        // Stepping on from the last page stays there.
        const int shown = MapUI::curPage();
        MapUI::setNeedToNextPage(true);
        MapUI::getInstance().addMainUIMove();
        // Page 3 goes on to 4 and 16 to 17, while 17 stays.
        EXPECT_EQ(MapUI::curPage(), std::min(shown + 1, 17));
        EXPECT_EQ(data::Storage::getLastMapPage(), MapUI::curPage());
        if (MapUI::curPage() != 17) continue;
        // The last page has no lock, so a tap where other pages have theirs must open nothing.
        game.tap(kBesideMarks);
        game.advance(0.5);
        EXPECT_EQ(panels().topPanel(), nullptr);
    }
}

TEST(MapTest, ALockedPageBringsTheTipOrTheGateByTheColourOfItsLock) {
    // Level 20 is the only one that the player has not won.
    for (const bool won : {false, true}) {
        GameHarness game({.maxLevel = 20, .stars = 2, .edit = [won](data::PlayerRecord& save) {
                              // A record for level 20 makes it won, while the highest level stays
                              // at 20, because the next region is still shut.
                              if (won) save.serverData.lvData[20] = {.score = 6000, .stars = 3};
                          }});
        game.toMap();
        nextPage(game);
        ASSERT_TRUE(game.find("2/17"));
        EXPECT_TRUE(pageOnScreen().hasLock());
        // The lock is gold once the level before it is won; then it leads to the gate, otherwise
        // to a tip.
        EXPECT_EQ(pageOnScreen().getIsGoldLock(), won);
        EXPECT_THAT(openLevels(game), testing::IsEmpty());

        game.tap(kBesideMarks);
        if (won) {
            EXPECT_TRUE(game.waitForPanel<UnlockBlockPanel>());
        } else {
            EXPECT_TRUE(game.waitForPanel<toolkit::TiShiUI>());
            EXPECT_TRUE(game.find("这片区域还没有开启，\n先闯过前面的关卡吧！"));
        }
    }
}

/// Level 20 won, and as many stars in all as asked for.
PreparedSave gateSave(int totalStars, int gems) {
    // totalStars is captured by value, since the edit runs after this function has returned.
    return {.maxLevel = 20, .stars = 2, .gems = gems, .edit = [totalStars](data::PlayerRecord& save) {
                save.serverData.lvData[20] = {.score = 6000, .stars = 3};
                // Levels 1 to 19 have 2 stars and level 20 has 3, so 38 + 3 = 41 is the least this
                // can give. Each level raised to 3 adds one: 42 raises level 1 alone. With 19
                // levels to raise, 60 is the most.
                for (int level = 1; level <= totalStars - 41; ++level)
                    save.serverData.lvData[level].stars = 3;
            }};
}

TEST(MapTest, TheFirstGateOpensForItsStarsOrForGems) {
    const struct {
        // The gate asks for 42 stars or 16 gems. With 41 stars, 15 gems lead to the shop and 16
        // are spent to the last one; with 42 stars the gems stay untouched.
        int stars, gems;
        int highestAfter, gemsAfter;
        bool passAfter, shopOpens;
    } cases[] = {
        {41, 15, 20, 15, false, true},
        {41, 16, 21, 0, true, false},
        {42, 16, 21, 16, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.stars << " stars, " << each.gems << " gems");
        GameHarness game(gateSave(each.stars, each.gems));
        game.toMap();
        nextPage(game);
        game.tap(kBesideMarks);
        auto* gate = game.waitForPanel<UnlockBlockPanel>();
        ASSERT_TRUE(gate);
        EXPECT_TRUE(game.find(std::to_string(each.stars), gate));
        const bool free = each.stars >= 42;
        EXPECT_TRUE(game.find("获得42颗星星可解锁", gate));
        EXPECT_EQ(game.find("icon 48", gate) == nullptr, free);
        // The search matches whole texts: the line about the 42 stars contains these characters
        // too, yet nothing may be found when the gate is free. The free button has two spaces in
        // its label.
        EXPECT_EQ(game.find("解锁", gate) == nullptr, free);

        game.tapButton(free ? "解  锁" : "解锁");
        // A second tap must neither charge again nor open another level, so the highest is 21 and
        // not 22.
        game.tapButton(free ? "解  锁" : "解锁");
        game.advance(1);
        EXPECT_EQ(highest(), each.highestAfter);
        EXPECT_EQ(data::user().getCurrentCash(), each.gemsAfter);
        EXPECT_EQ(UnlockBlockPanel::getPass(), each.passAfter);
        EXPECT_EQ(panels().isShowing(&shop::BuyGemsPanel::getInstance()), each.shopOpens);
        if (each.shopOpens) continue;

        // The map is refilled behind the gate: the new region is open and the lock is gone.
        game.waitForNoPanel();
        EXPECT_FALSE(pageOnScreen().hasLock());
        EXPECT_THAT(openLevels(game), ElementsAre(21));
    }
}

TEST(MapTest, AGateShowsOnlyForARowBelowTheOpenLevelLimit) {
    // Level 21 is in the middle of a region, so no gate is due. Level 320 ends page 16, but it is
    // also the last open level, with nothing behind it to unlock.
    for (const int maxLevel : {21, 320}) {
        GameHarness game(gateSave(42, 0));
        game.toMap();
        // Set once the map is up, so the save keeps enough stars for a gate and the level alone
        // decides.
        data::user().setMaxLevel(maxLevel);
        EXPECT_FALSE(UnlockBlockPanel::open());
        game.advance(1);
        EXPECT_EQ(panels().topPanel(), nullptr);
        EXPECT_EQ(highest(), maxLevel);
    }
}

TEST(MapTest, WithoutALifeAMarkOpensTheLivesWindow) {
    GameHarness game({.maxLevel = 3, .lives = 0});
    game.toMap();
    game.tap(marksOnScreen(game).at(2));
    EXPECT_TRUE(game.waitForPanel<shop::AddLifePanel>());
    // The level is selected although the lives window comes in place of the start panel.
    EXPECT_EQ(app::mainValue().SELECTED_LEVEL(), 2);
}

TEST(MapTest, TheStartPanelShowsTheGoalsAndKeepsTheFirstSuperItemChosenInTheRun) {
    GameHarness game({.maxLevel = 6});
    game.toMap();
    // A reference to the game's own map, so the choice written at the end of the loop is what the
    // panel finds the next time.
    auto& chosen = app::GameController::getInstance().superItemId;
    // With no choice yet the panel enters 139. The second round starts with 129 in the map, and
    // opening the panel must not overwrite it.
    for (const int expected : {139, 129}) {
        game.tap(marksOnScreen(game).at(5));
        auto* panel = game.waitForPanel<StartPanel>();
        ASSERT_TRUE(panel);
        for (const char* part : {"获得9000分", "收集1个宝藏", "icon 61", "icon 60"})
            EXPECT_TRUE(game.find(part, panel)) << part;
        EXPECT_EQ(chosen.at(5), expected);
        game.tap(game.find(kClose, panel));
        game.waitForNoPanel();
        // Opening and closing the panel is free; a life goes when the level starts.
        EXPECT_EQ(data::user().getLife(), 10);
        chosen[5] = 129;
    }
}

TEST(MapTest, ALevelWhoseFileCannotBeReadCostsNoLifeAndStartsNothing) {
    // More levels are open than are shipped, and the first of them has not arrived.
    GameHarness game({.maxLevel = 320});
    game.toMap();
    // With the limit at 340, page 17 holds the marks of levels 321 to 340. The map is filled again
    // afterwards, since its marks were made for the old limit.
    app::mainValue().GAME_OPENMAXLEVEL = 340;
    data::user().setMaxLevel(321);
    MapUI::getInstance().addMainUIMove();
    nextPage(game);
    game.tap(marksOnScreen(game).at(321));
    ASSERT_TRUE(game.waitForPanel<StartPanel>());
    EXPECT_TRUE(game.find("这一关暂时无法打开"));
    game.tapButton(kPlay);
    game.advance(2);
    // The play button was tapped and had two seconds to act, yet the ten lives are untouched.
    EXPECT_EQ(data::user().getLife(), 10);
    game.tap(game.find(kClose));
    game.waitForNoPanel();

    // As the result dialog's buttons start it.
    bool ran = false;
    StartPanel::getInstance().startgameWithoutSelect(rt::make<toolkit::SpeBtn>(toolkit::BTN_GREEN),
                                                     [&] { ran = true; });
    game.advance(2);
    // The callback runs even though the level cannot start, so a caller that waits for it is not
    // left hanging.
    EXPECT_TRUE(ran);
    EXPECT_EQ(data::user().getLife(), 10);
    EXPECT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::MAP_SCENE);
}

TEST(MapTest, AStartWithoutThePanelAndWithoutAButtonLoadsTheLevelAtOnce) {
    GameHarness game;
    game.toMap();
    app::mainValue().setSELECTED_LEVEL(1);
    bool ran = false;
    StartPanel::getInstance().startgameWithoutSelect(nullptr, [&] { ran = true; });
    // No time has been advanced since the call: with no button to wait for, the loading, the
    // callback and the loss of a life happen within it.
    EXPECT_TRUE(app::LoadingManager::getInstance().isGameLoading());
    EXPECT_TRUE(ran);
    EXPECT_EQ(data::user().getLife(), 9);
    game.waitForLevel();
}

TEST(MapTest, TheLifeClockCountsDisplayFramesWhileActiveOnly) {
    // One life short of ten, so the clock for the next life is running.
    GameHarness game({.lives = 9});
    game.toMap();
    const int start = data::user().getTimer();
    // The test takes four seconds off the clock, and it must not reach zero on the way.
    ASSERT_GT(start, 10);
    game.frames(60);
    EXPECT_EQ(data::user().getTimer(), start - 1);

    // A stall counts as one ordinary frame.
    for (int frame = 0; frame < 125; ++frame) game.jump(0.5);
    EXPECT_EQ(data::user().getTimer(), start - 3);

    game.setActive(false);
    // Ten seconds' worth of frames that must not count while the game is inactive.
    game.frames(600);
    EXPECT_EQ(data::user().getTimer(), start - 3);
    game.setActive(true);
    game.frames(60);
    EXPECT_EQ(data::user().getTimer(), start - 4);
}

TEST(MapTest, ADoubleTapOnATopBarButtonAndOneCloseLeaveTheMapFree) {
    // A new day shows the gift button; the highest level shows the dish.
    GameHarness game({.maxLevel = 45, .gems = 100, .edit = [](data::PlayerRecord& save) {
                          // The day before the harness's date, so the start counts as a new day.
                          save.localData.systemDate = data::Date{2026, 3, 9};
                      }});
    game.toMap();
    // The backpack, the gift packs, the dish, the first-purchase pack, and the plus of lives and of gems.
    std::vector<rt::Node*> buttons;
    for (const std::string_view name : {"button 38", "button 39", "button 43", "button 45"})
        buttons.push_back(game.find(name));
    // The two plus buttons share a name, so they are collected together; with the four above that
    // makes six.
    for (rt::Node* plus : game.findNodes([](rt::Node& node) { return node.name() == "button 20"; }))
        buttons.push_back(plus);
    // Stops here if a button is absent, because the loop uses the pointers without a check.
    ASSERT_THAT(buttons, testing::AllOf(testing::SizeIs(6), testing::Each(testing::NotNull())));
    for (const rt::Node* button : buttons) {
        SCOPED_TRACE(button->name());
        const rt::Point at = GameHarness::centerOf(*button);
        game.tap(at);
        // The second tap lands while the panel is opening. If it opened another one, the single
        // close below would not be enough.
        game.tap(at);
        game.settle();
        ASSERT_TRUE(panels().topPanel());
        game.tap(game.find(kClose, panels().topPanel()));
        game.waitForNoPanel();
        game.advance(0.5);
        // A mask left behind would swallow taps on the map although no panel is to be seen.
        EXPECT_FALSE(panels().shownMask());

        const int page = MapUI::curPage();
        game.drag({400, 400}, {200, 400});
        game.advance(0.5);
        // The map has to follow the finger again. Six swipes from page 3 end at page 9, short of
        // the last page, where a swipe would change nothing.
        EXPECT_NE(MapUI::curPage(), page);
    }
}

}  // namespace
}  // namespace meta
