/*
 * Pins the exact text of the statistics requests and the order of the analytics calls. queryOf
 * sends one report and returns the newest query at the statistics address, which is compared as a
 * whole with the common part from baseQuery and the event's own fields. Parameter order, unescaped
 * brackets and the time stamp therefore all count. The game must be started, and its clock and
 * selected level set, before the table of cases runs.
 */
#include <fmt/core.h>

#include "app/MainValue.h"
#include "foundation/DriverUtil.h"
#include "online/OnlineTest.h"
#include "online/stats/StatisticsManagerNew.h"
#include "online/stats/TKManager.h"
#include "runtime/device/Device.h"

namespace {

using Stats = online::StatisticsManagerNew;
using online::TKManager;

class ReportsTest : public OnlineTest {
protected:
    std::string queryOf(const rt::Callback& report) {
        report();
        // The wait has to come before reading the list; otherwise its last entry could still be
        // that of an earlier report.
        game.awaitIo();
        return server.requests(Server::kStatistics).back();
    }

    // The address fills two parameters, gudid and mac, so a change of it shows up twice in the
    // query.
    static std::string baseQuery(const std::string& mac) {
        return fmt::format(
            "?v=1&appid=300000001234&ts=1773115201&t=android&gudid={0}&mac={0}&udid={1}"
            "&pkg_version=1.0.0&local=cn",
            mac, foundation::DriverUtil::getAndroidUIID());
    }
};

TEST_F(ReportsTest, StatisticsAddressesGoOutByteForByte) {
    // Two levels are in play: 12 is the selected one and 15 the highest in the save. consumeOG(4,
    // 8, 3, 15) reports level 12 although 15 is passed, while the three-argument form reports 15.
    const std::pair<rt::Callback, const char*> cases[] = {
        {Stats::loginOG, "login&ref=self"},
        {[] { Stats::onLevelCompleteOG("[-1,-3]", 2, 0, 59); },
         "play&result=[-1,-3]&used_consumables=2&level=12&max_level=15&star=0&play_time=59"},
        {Stats::PlayAlmostOG, "playalmost&almost=1&level=12"},
        {[] { Stats::earnedOG(5, 30); }, "earned&type=5&coins=0&cash=30"},
        {[] { Stats::earnedDailyOG(4, 2, 0, 22, 1, 9); },
         "earned&type=4&coins=0&cash=2&itemId=0&coins_left=1&cash_left=22&lives_left=9"},
        {[] { Stats::earnedItemOG(2, 135, 3); }, "earned&type=2&itemId=3*135"},
        {[] { Stats::consumeOG(1, 4, 129); },
         "consume&type=1&itemId=129&coins=0&cash=4&level=15&coins_left=0&cash_left=20&lives_left=10"},
        {[] { Stats::consumeOG(4, 8, 3, 15); },
         "consume&type=4&itemId=3&coins=0&cash=8&level=12&coins_left=0&cash_left=20&lives_left=10"},
        {[] { Stats::consumeDishOG(9, 2, 1, 15, 3, 4, 5, 6); },
         "consume&type=9&itemId=1&coins=3&cash=2&level=12&coins_left=5&cash_left=4&lives_left=6"},
        {[] { Stats::buyHeartByCashOG(6, 15, 4); }, "consume&type=6&cash=6&itemId=2&level=12"},
        {[] { Stats::buyHeartByItemOG(15, 0, 4); }, "consume&type=6&itemId=1&level=15"},
        {[] { Stats::BuyOG(6, 5, 11, 1, 2, 3, 4, 7); },
         "buy&shop_id=6&price=5&coins=1&cash=11&level=2&lives_left=3&coins_left=4&cash_left=7"},
    };
    start();
    // Must come before the first report. The expected ts is the same in all cases and in whole
    // seconds, so the wall clock has to stand still while the table runs.
    game.shiftWallClock(1.999);
    app::mainValue().setSELECTED_LEVEL(12);
    for (const auto& [report, event] : cases) {
        EXPECT_EQ(queryOf(report),
                  baseQuery("02:00:00:AB:CD:EF") + "&_log=1&event=custom&app_version=1.0.0&m=" + event);
    }
    // With no hardware address to read, both address parameters carry the literal text "null". The
    // tutorial event also goes without the _log and app_version fields of the others.
    game.device().hardwareAddresses.clear();
    EXPECT_EQ(queryOf(Stats::TutorialComplete), baseQuery("null") + "&event=tutorial&status=c");
}

TEST_F(ReportsTest, AnalyticsFollowTheLifecycleAndTheLevels) {
    start();
    // Coming back to the foreground starts tracking anew, and the account has to be set again
    // after it; that is why this pair appears twice below.
    game.setActive(false);
    game.setActive(true);
    TKManager::MisStart(7);
    TKManager::LevelUp(7);
    TKManager::MisFail(7, "gamelost");
    const std::string account = "setAccount " + rt::device::id().value();
    EXPECT_THAT(game.device().callsTo("analytics "),
                testing::ElementsAre("startTracking 移动mm", account, "pauseTracking", "startTracking 移动mm",
                                     account, "missionBegin 7", "setLevel 7", "missionFailed 7 gamelost"));
}

}  // namespace
