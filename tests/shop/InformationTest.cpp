/*
 * Drives the help book, the announcement window and the list of notices through taps, and checks
 * what is on screen or was sent to the device. Announcement tests first rewrite the information
 * file, then restart the game so that the new text is read. Notices are instead handed straight to
 * their table as JSON.
 */
#include <nlohmann/json.hpp>

#include "app/swipe/IMovePage.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "data/tables/Notice.h"
#include "shop/ShopTest.h"
#include "shop/help/HelpPanel.h"
#include "shop/notice/NoWebShowAdsPanel.h"
#include "shop/notice/NoticeCell.h"

namespace shop {
namespace {

class InformationTest : public testing::Test {
protected:
    InformationTest() { game.toMap(); }

    void openHelp() {
        app::queueWithData(HelpPanel::getInstance());
        game.waitForPanel<HelpPanel>();
    }

    // The restart has to come after any change to the information file, because the running game
    // has already read the old one.
    void restartToAnnouncement() {
        game.restartToMap();
        panels().showAdsNoWebPanel();
        game.waitForPanel<NoWebShowAdsPanel>();
    }

    support::GameHarness game{{.maxLevel = 40}};
};

TEST_F(InformationTest, TheHelpBookTurnsThroughItsPagesAndReopensOnTheFirst) {
    // The first round ends on a late page, so the second proves that reopening goes back to page
    // 1.
    for (int opening = 0; opening < 2; ++opening) {
        openHelp();
        for (int page = 1; page <= 10; ++page) {
            if (page > 1) tapAndWait(game, kRightArrow);
            EXPECT_TRUE(game.find(std::to_string(page) + "/10"));
            // The picture is sought inside the current page only: on page 3 its name is "Help31".
            EXPECT_TRUE(game.find("Help" + std::to_string(page) + "1", app::ScreenMoveCenter::currentPage()));
            EXPECT_EQ(game.find(kLeftArrow, &HelpPanel::getInstance()) != nullptr, page > 1);
            EXPECT_EQ(game.find(kRightArrow, &HelpPanel::getInstance()) != nullptr, page < 10);
        }
        // No wait follows this tap, so the close button is pressed while the page is still moving.
        game.tapButton(kLeftArrow);
        tapAndWait(game, kClose);
        EXPECT_FALSE(panels().topPanel()) << "it closes while a page glides";
    }
}

TEST_F(InformationTest, ClosingTheHelpBookInALevelLetsGoOfTheSwiper) {
    game.enterLevel(39);
    openHelp();
    tapAndWait(game, kClose);
    // Cleared here so that only sounds caused by the drag are counted.
    game.device().sounds.clear();
    game.drag({400, 100}, {200, 100});
    EXPECT_FALSE(app::ScreenMoveCenter::isMovePage());
    EXPECT_THAT(game.device().sounds, testing::IsEmpty());
}

TEST_F(InformationTest, TheAnnouncementIndentsItsFirstLineAndSetsContactsApart) {
    // Each "--" is one line break. The first line is indented by 60, from 34 to 94. The second
    // text follows two breaks, so it stands two lines lower. The contact line follows three breaks
    // and gets 80 extra, hence 212 instead of 132.
    downloadInfosWith(game, "<announcement>", R"(<announcement><item id="9" desc="甲----乙--找官方吧"/>)");
    restartToAnnouncement();
    const double line = game.find("甲")->height();
    EXPECT_EQ(game.find("甲")->position(), (rt::Point{94, 132}));
    EXPECT_EQ(game.find("乙")->position(), (rt::Point{34, 132 + 2 * line}));
    EXPECT_EQ(game.find("找官方吧")->position(), (rt::Point{34, 212 + 3 * line}));
    tapAndWait(game, "AidWeibo");
    EXPECT_THAT(game.device().callsTo("openUrl "), testing::ElementsAre("https://quillmarsh.example/news"));
}

TEST_F(InformationTest, NoAnnouncementAndALinkThatIsNoWebAddressDoNoHarm) {
    // The three edits build on one another, since each starts from the file the last one stored.
    // The first empties the announcement and opens a dummy element around its old contents, and
    // the second closes that element so the XML stays well formed. The third swaps the web link
    // for a file address, which must not be opened.
    downloadInfosWith(game, "<announcement>", "<announcement/><unused>");
    downloadInfosWith(game, "</announcement>\n\n  <daily>", "</unused><daily>");
    downloadInfosWith(game, "https://quillmarsh.example/news", "file:///etc/passwd");
    restartToAnnouncement();
    EXPECT_EQ(data::Notice::getInstanse().getAnnouncement(), "");
    tapAndWait(game, "AidWeibo");
    EXPECT_THAT(game.device().callsTo("openUrl "), testing::IsEmpty());
    tapAndWait(game, kClose);
    EXPECT_FALSE(panels().topPanel());
}

TEST_F(InformationTest, TheServersNoticesAreListedAndBothButtonsClose) {
    // The second notice has an empty title and must still get a cell. The table is filled once and
    // serves both showings.
    data::Notice::getInstanse().explainData(
        rt::Json::parse(R"({"1": {"title": "甲", "desc": "乙"}, "2": {"title": "", "desc": "丙"}})"));
    for (const std::string_view button : {std::string_view("确定"), kClose}) {
        panels().showAdsPanel();
        game.settle();
        EXPECT_EQ(game.findAll<NoticeCell>().size(), 2u);
        tapAndWait(game, button);
        EXPECT_FALSE(panels().topPanel());
    }
}

}  // namespace
}  // namespace shop
