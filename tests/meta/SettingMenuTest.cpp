/*
 * Tests the settings menu on the map: folding out and in, keeping drags away from the page behind
 * it, and opening the announcement. The tests tap nodes by name and then let the folding time
 * pass, because items are looked up only once the motion has ended. The menu, the top bar and the
 * notices are shared objects, so each test starts its own harness.
 */
#include <gmock/gmock.h>

#include "app/swipe/IMovePage.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "app/ui/PanelManager.h"
#include "data/tables/Notice.h"
#include "meta/topbar/SettingMenu.h"
#include "meta/topbar/TopBar.h"
#include "runtime/display/Screen.h"
#include "shop/notice/NoWebShowAdsPanel.h"
#include "support/GameHarness.h"

namespace meta {
namespace {

constexpr std::string_view kSettings = "button 23";
constexpr std::string_view kMusic = "button 11";
constexpr std::string_view kEffects = "button 12";
constexpr std::string_view kNotice = "button 28";
// Game time allowed for one folding motion to finish, in or out.
constexpr double kFoldSeconds = 0.5;

void tapAndWait(support::GameHarness& game, std::string_view name) {
    game.tap(game.find(name));
    game.advance(kFoldSeconds);
}

TEST(SettingMenuTest, ALayoutMidwayThroughTheFoldOutLeavesItFolded) {
    support::GameHarness game;
    game.toMap();
    // One full round, out and in, shows first that the music item is a fair sign of the menu's
    // state.
    tapAndWait(game, kSettings);
    ASSERT_TRUE(game.find(kMusic));
    tapAndWait(game, kSettings);
    ASSERT_FALSE(game.find(kMusic));

    game.tap(game.find(kSettings));
    // Three frames are far less than the folding time, so the two layout changes fall into the
    // middle of the motion.
    game.frames(3);
    TopBar::getInstanse().resetSettingMenu("inGame");
    TopBar::getInstanse().resetSettingMenu();
    game.advance(kFoldSeconds);
    EXPECT_FALSE(game.find(kMusic));
    // A single tap must unfold the menu again. If the interrupted motion had left it marked as
    // unfolded, this tap would fold it instead.
    tapAndWait(game, kSettings);
    EXPECT_TRUE(game.find(kMusic));
}

TEST(SettingMenuTest, NoDragThatBeginsOnTheUnfoldedMenuTurnsAPage) {
    support::GameHarness game({.maxLevel = 45});
    game.toMap();
    tapAndWait(game, kSettings);
    SettingMenu& menu = SettingMenu::getInstance();
    // The sound items, which open nothing, the leaves around the toggle, and the gap between each two
    // neighbours of the column.
    const rt::Rect toggle = game.find(kSettings)->getBounds(nullptr);
    std::vector<rt::Point> starts = {game.centerOf(*game.find(kMusic)),
                                     game.centerOf(*game.find(kEffects)),
                                     {toggle.x - 5, toggle.center().y}};
    const auto items =
        game.findNodes([](rt::Node& node) { return node.name().starts_with("button"); }, &menu);
    for (std::size_t below = 1; below < items.size(); ++below) {
        const rt::Rect lower = items[below]->getBounds(nullptr), upper = items[below - 1]->getBounds(nullptr);
        // Neighbours with the same left edge belong to the column. Halfway between the upper one's
        // top and the lower one's bottom lies the gap if both are equally tall: with 100 to 150
        // and 170 to 220 it is 160.
        if (lower.x == upper.x) starts.push_back({lower.center().x, (upper.y + lower.bottom()) / 2});
    }
    // Three points are fixed, so this demands at least three gaps and keeps the loop from passing
    // on too few starts.
    ASSERT_GE(starts.size(), 6u);
    for (const rt::Point start : starts) {
        SCOPED_TRACE(testing::Message() << start.x << "," << start.y);
        // The drag before may have folded the menu, and a folded one would not cover the point.
        if (!menu.isUnfolded()) tapAndWait(game, kSettings);
        // Confirms that the point hits the menu or something inside it, so that the unchanged page
        // says something about the menu.
        EXPECT_TRUE(menu.contains(&rt::service<rt::Screen>().hitTest(start)));
        const int page = app::ScreenMoveCenter::currentPage()->getPageNum();
        game.drag(start, start + rt::Point{-300, 0});
        game.advance(kFoldSeconds);
        EXPECT_EQ(app::ScreenMoveCenter::currentPage()->getPageNum(), page);
        EXPECT_FALSE(app::PanelManager::getInstance().topPanel());
    }
}

TEST(SettingMenuTest, WithoutAnOfflineNoticeFileTheNoticeItemStillOpensTheAnnouncement) {
    // Declared before the harness and therefore destroyed after it, so the folder exists as long
    // as the game runs from it.
    const support::TempFolder shipped;
    support::mirrorWithout(rt::Folders::findApplicationFolder("quillmarsh"), shipped.path(),
                           "res/xml/notice.xml");
    support::GameHarness game({}, {.launch = support::shippingFrom(shipped.path())});
    game.toMap();
    // The second opening shows that the window can be used again and that the missing file is
    // logged once, not per opening.
    for (int opening = 0; opening < 2; ++opening) {
        tapAndWait(game, kSettings);
        tapAndWait(game, kNotice);
        auto* window = game.waitForPanel<shop::NoWebShowAdsPanel>();
        ASSERT_TRUE(window);
        game.tap(game.find("button 30", window));
        game.waitForNoPanel();
    }
    // The missing file gives an empty list, not a null one.
    ASSERT_TRUE(data::Notice::getInstanse().getNoticeNoWeb());
    EXPECT_THAT(*data::Notice::getInstanse().getNoticeNoWeb(), testing::IsEmpty());
    EXPECT_EQ(std::ranges::count_if(game.log(),
                                    [](const std::string& line) {
                                        return line.find("there are no offline notices") != std::string::npos;
                                    }),
              1);
}

}  // namespace
}  // namespace meta
