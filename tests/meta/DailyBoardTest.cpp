/*
 * Plays the game from the title to the map and checks the board of daily gems that comes up in
 * between, then the prompt for a new version. The board tests put a day count into the user data
 * while the title is up, let the board slide in, claim the gift and watch the gems, the marks and
 * the title node. The tests on the OnlineTest fixture take the day or the version from a scripted
 * server reply instead, which has to be set before the game starts. They also read what was
 * reported to the server and which addresses the device was told to open.
 */
#include <pugixml.hpp>

#include "app/Language.h"
#include "app/MainValue.h"
#include "app/load/LoadingManager.h"
#include "app/load/MainSeasonLoad.h"
#include "data/DataManager.h"
#include "meta/daily/DailyCell.h"
#include "meta/daily/DailyPanel.h"
#include "meta/daily/DownNewVersionUI.h"
#include "online/OnlineTest.h"
#include "toolkit/panel/Fwin.h"

namespace meta {
namespace {

using support::GameHarness;
using testing::ElementsAre;
using testing::EndsWith;

constexpr double kSlideInSeconds = 0.6;

// Null once the title has gone, so the tests use it both as a flag and as the node to search in.
rt::Node* title() {
    return app::LoadingManager::getInstance().mainLoad();
}

// The day goes in after the title is up and before the map is asked for. The board is still
// sliding on return, so advance by kSlideInSeconds before tapping it.
void showBoard(GameHarness& game, int day) {
    game.toTitle();
    data::user().setDailyData({day, day});
    game.toMap();
}

// Climbs from the day's label to the cell around it. The board must be on show, as the label is
// used without a check for null.
rt::Node* cellOf(const GameHarness& game, int day) {
    return game.find("第" + std::to_string(day) + "日")->closest<DailyCell>();
}

/// A mark for each day: claimed (v), due (!) or to come (.).
std::string ladder(const GameHarness& game) {
    std::string marks;
    for (int day = 1; day <= 7; ++day) {
        rt::Node* cell = cellOf(game, day);
        // The icon is looked for first, so a claimed cell gives v whatever its alpha is.
        marks += game.find("icon 43", cell) ? 'v' : cell->alpha() < 1 ? '.' : '!';
    }
    return marks;
}

TEST(DailyBoard, EveryWayOutGrantsTheDaysGemsOnceAndLeadsToTheMap) {
    enum Way { Button, Close, Cell };
    const struct {
        // The count runs on past a week while the board starts again: 8 shows day 1 as due, and 13
        // shows day 6, as (13 - 1) % 7 + 1 = 6.
        int dayCount;
        const char* ladder;
        int gems;
        Way way;
    } cases[] = {
        {1, "!......", 1, Button}, {4, "vvv!...", 1, Close},   {7, "vvvvvv!", 4, Cell},
        {8, "!......", 1, Cell},   {13, "vvvvv!.", 3, Button}, {14, "vvvvvv!", 4, Close},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.dayCount);
        GameHarness game;
        showBoard(game, each.dayCount);
        game.advance(kSlideInSeconds);
        ASSERT_EQ(ladder(game), each.ladder);
        // Day 2 is not the due day in any of the cases, so this tap must pay nothing.
        game.tap(cellOf(game, 2));
        EXPECT_EQ(data::user().getCurrentCash(), 0);

        // In the order of the enum Way, which indexes it. The points are measured before the first
        // tap, because they are tapped again when the board may be on its way out.
        const rt::Point ways[] = {game.centerOf(*game.find("领取奖励")),
                                  game.centerOf(*game.find<toolkit::Fwin>(title())->getCloseBtn()),
                                  game.centerOf(*cellOf(game, DailyCell::dayIndex(each.dayCount)))};
        game.tap(ways[each.way]);
        EXPECT_EQ(data::user().getCurrentCash(), each.gems);
        EXPECT_EQ(ladder(game).find('!'), std::string::npos);
        for (const rt::Point at : ways) game.tap(at);

        // A weak reference, since the board may be destroyed during the next second and a plain
        // pointer would then dangle.
        const rt::Weak<DailyPanel> board = game.find<DailyPanel>();
        game.advance(1);
        EXPECT_FALSE(title() || board);
        EXPECT_EQ(app::mainValue().CURRENT_SCENE, "map_scene");
        EXPECT_EQ(data::user().getCurrentCash(), each.gems);
    }
}

TEST(DailyBoard, NoTapReachesTheMapWhileTheBoardSlides) {
    GameHarness game;
    game.toMap();
    const rt::Point firstLevel{115, 165};
    game.tap(firstLevel);
    // Without this proof that the point hits a level mark, finding no panel at the end would mean
    // nothing.
    ASSERT_TRUE(app::PanelManager::getInstance().topPanel()) << "the tap must be able to open the level";

    game.restart();
    showBoard(game, 3);
    for (int taps = 0; taps < 15; ++taps) game.tap(firstLevel);
    game.advance(kSlideInSeconds);
    game.tapButton("领取奖励");
    // Goes on tapping while the title leaves, so the moment of the handover is covered too.
    for (int taps = 0; taps < 60 && title(); ++taps) game.tap(firstLevel);
    EXPECT_FALSE(title());
    EXPECT_FALSE(app::PanelManager::getInstance().topPanel());
}

TEST(DailyBoard, LeadsBackIntoAnInterruptedLevel) {
    GameHarness game({.maxLevel = 15});
    game.enterLevel(12);
    game.setActive(false);
    game.restart();
    showBoard(game, 5);
    game.advance(kSlideInSeconds);
    game.tapButton("领取奖励");
    game.waitForLevel();
    EXPECT_EQ(app::mainValue().SELECTED_LEVEL(), 12);
    EXPECT_EQ(data::user().getCurrentCash(), 2);
}

using ServedTitleTest = OnlineTest;

TEST_F(ServedTitleTest, TheFifthDayIsReportedOnceAndSaved) {
    server.reply("getMobInfos", Json::parse(R"({"dayData": {"days": 5, "dayCount": 5}})"));
    startToTitle();
    game.toMap();
    game.advance(kSlideInSeconds);
    game.tapButton("领取奖励");
    game.tapButton("领取奖励");
    game.awaitIo();
    // The button was tapped twice, yet one report may go out. Requests are sent in the background,
    // hence the wait before they are read.
    EXPECT_THAT(server.requests(Server::kStatistics),
                testing::Contains(testing::HasSubstr("m=earned")).Times(1));
    EXPECT_THAT(server.requests(Server::kStatistics).back(),
                EndsWith("earned&type=4&coins=0&cash=2&itemId=0&coins_left=0&cash_left=22&lives_left=10"));
    game.kill();
    startToTitle();
    // 20 gems and the gift of 2, read in a new run after the kill, so the gift must have been
    // saved.
    EXPECT_EQ(data::user().getCurrentCash(), 22);
}

TEST_F(ServedTitleTest, TheUpdatePromptWaitsUnderTheTitleAndOnlyItsButtonOpensTheAddress) {
    server.reply("getMobInfos", Json::parse(R"({"update": {"version": [101, 330, 2]}})"));
    // Declining comes first: the device keeps its calls across quit(), so an address opened in the
    // first round would break the check for no calls in the second.
    for (const bool accept : {false, true}) {
        startToTitle();
        game.toMap();
        auto* prompt = game.waitForPanel<DownNewVersionUI>();
        ASSERT_TRUE(prompt && !title());
        EXPECT_TRUE(game.find("有新的版本:101.330.2", prompt));
        EXPECT_THAT(game.device().callsTo("openUrl "), testing::IsEmpty());
        game.tap(accept ? game.find("确定") : game.find<toolkit::Fwin>(prompt)->getCloseBtn().get());
        game.waitForNoPanel();
        game.quit();
    }
    EXPECT_THAT(game.device().callsTo("openUrl "), ElementsAre(testing::StartsWith("https://")));
}

TEST(UpdatePrompt, OpensNoAddressThatIsNotOnTheWeb) {
    GameHarness game;
    game.toMap();
    pugi::xml_document texts;
    texts.load_string(R"(<multilingual><item key="updata_url" value="file:///bin/sh"/></multilingual>)");
    // Replaces the text that holds the address, so the prompt gets a file address to open. The
    // button must refuse it, log that, and still close the prompt.
    app::Language::initLanguageMap(texts.first_child());
    DownNewVersionUI::getInstance().addToShowList();
    game.settle();
    game.tapButton("确定");
    EXPECT_TRUE(game.logged("not a web address"));
    EXPECT_THAT(game.device().callsTo("openUrl "), testing::IsEmpty());
    game.waitForNoPanel();
}

}  // namespace
}  // namespace meta
