#include <gmock/gmock.h>

#include "app/ui/PanelManager.h"
#include "data/tables/Notice.h"
#include "meta/topbar/TopBar.h"
#include "shop/notice/NoWebShowAdsPanel.h"
#include "support/GameHarness.h"

namespace meta {
namespace {

constexpr std::string_view kSettings = "button 23";
constexpr std::string_view kMusic = "button 11";
constexpr std::string_view kNotice = "button 28";
constexpr double kFoldSeconds = 0.5;

void tapAndWait(support::GameHarness& game, std::string_view name) {
    game.tap(game.find(name));
    game.advance(kFoldSeconds);
}

TEST(SettingMenuTest, ALayoutMidwayThroughTheFoldOutLeavesItFolded) {
    support::GameHarness game;
    game.toMap();
    tapAndWait(game, kSettings);
    ASSERT_TRUE(game.find(kMusic));
    tapAndWait(game, kSettings);
    ASSERT_FALSE(game.find(kMusic));

    game.tap(game.find(kSettings));
    game.frames(3);
    TopBar::getInstanse().resetSettingMenu("inGame");
    TopBar::getInstanse().resetSettingMenu();
    game.advance(kFoldSeconds);
    EXPECT_FALSE(game.find(kMusic));
    tapAndWait(game, kSettings);
    EXPECT_TRUE(game.find(kMusic));
}

TEST(SettingMenuTest, WithoutAnOfflineNoticeFileTheNoticeItemStillOpensTheAnnouncement) {
    const support::TempFolder shipped;
    support::mirrorWithout(rt::Folders::findApplicationFolder("quillmarsh"), shipped.path(),
                           "res/xml/notice.xml");
    support::GameHarness game({}, {.launch = [&shipped] {
                                  rt::Folders folders = rt::service<rt::Folders>();
                                  folders.application = shipped.path();
                                  rt::provide(rt::make<rt::Folders>(folders));
                              }});
    game.toMap();
    for (int opening = 0; opening < 2; ++opening) {
        tapAndWait(game, kSettings);
        tapAndWait(game, kNotice);
        auto* window = game.waitForPanel<shop::NoWebShowAdsPanel>();
        ASSERT_TRUE(window);
        game.tap(game.find("button 30", window));
        game.waitForNoPanel();
    }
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
