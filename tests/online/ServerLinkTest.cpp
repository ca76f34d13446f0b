/*
 * Tests the game's traffic with its server: the fields of each command and their order, how a
 * request ends after a reply, fault, silence or HTTP error, what happens to redirects, and how
 * much of it reaches the log. Commands leave through MsgSender and are answered from scripts that
 * a test sets beforehand. The fixture counts two outcomes separately, replies heard from the
 * client and calls of the redeem failure callback, because one request can cause both.
 */
#include "app/Main.h"
#include "app/MainValue.h"
#include "foundation/DriverUtil.h"
#include "online/OnlineTest.h"
#include "online/net/HTTPRequest.h"
#include "online/net/MAClient.h"
#include "online/net/MAEvent.h"
#include "online/net/MsgSender.h"
#include "online/stats/StatisticsManagerNew.h"
#include "runtime/core/FileLog.h"
#include "runtime/core/Files.h"

namespace {

using online::MsgSender;

class ServerLinkTest : public OnlineTest {
protected:
    // These values come back in the start-up request: 7 lives as energy, and a highest level of 2
    // as one finished level in lvData.
    ServerLinkTest() : OnlineTest({.maxLevel = 2, .gems = 20, .lives = 7}) {}

    void startAndListen() {
        start();
        // Added after start() has waited for its traffic, so the start-up reply is not counted in
        // events.
        app::mainValue().myClent->addEventListener(online::MAEvent::onCommandResponse, nullptr,
                                                   [this] { ++events; });
    }
    void redeem() {
        MsgSender::sendExchangeCode("TOP-7788", [this] { ++failures; });
    }

    int events = 0;
    int failures = 0;
};

TEST_F(ServerLinkTest, TheStartUpRequestCarriesItsFieldsInOrder) {
    start();
    // Compared as text, because two JSON values could be equal with their fields in another order.
    EXPECT_EQ(server.commands().at(0).dump(),
              R"({"cmd":"getMobInfos","version":[100,320,1],"exData":{},"cash":20,"energy":7,)"
              R"("lvData":{"1":{"level":1,"score":6000,"stars":3}},"uid":")" +
                  foundation::DriverUtil::getAndroidUIID() +
                  R"(","tok":"","ttp":1700000000,"acctok":"","channelID":"0|3|0|0"})");
    EXPECT_THAT(game.log(), testing::Contains("[ CommunicateHandler ] receiveMsg {\"cmd\":\"getMobInfos\"}\n"
                                              " \t\t\t\t\t ----> at time : 0"));

    // Zero means that no time stamp is sent at all, not a ttp of 0. Commands add up across starts,
    // so the second start's is at index 1.
    settings["requestTimestamp"] = 0;
    start();
    EXPECT_FALSE(server.commands().at(1).contains("ttp"));
}

TEST_F(ServerLinkTest, AGameResultAtTheLastOpenLevelIsNotSent) {
    start();
    // The result for 320 goes first: if it were sent, it would take index 1 and the check of maxlv
    // would fail. Index 0 is the start-up request.
    MsgSender::sendGameResult(0, 0, 0, 0, 320);
    MsgSender::sendGameResult(0, 0, 0, 0, 319);
    game.awaitIo();
    ASSERT_EQ(server.commands().size(), 2u);
    EXPECT_EQ(server.commands()[1]["maxlv"], 319);
}

TEST_F(ServerLinkTest, EachBuilderSendsItsOwnFields) {
    const std::pair<rt::Callback, const char*> cases[] = {
        {MsgSender::sendCheckLottery, R"({"cmd":"expand","_cmd":"checkLottery",)"},
        {[] { MsgSender::sendExchangeIcon({}); }, R"({"cmd":"expand","_cmd":"singleact",)"},
        {MsgSender::sendNotice, R"({"cmd":"expand","_cmd":"announcement",)"},
        {MsgSender::askShopPrivileges, R"({"cmd":"expand","_cmd":"payExtra",)"},
        {[] { MsgSender::sendUnlockBlock(20); },
         R"({"cmd":"expand","_cmd":"updateBlock","lv":20,"gameInfo":null,)"},
        {MsgSender::upDataLevelConfig, R"({"cmd":"update","version":[100,320,1],"cur_maxlv":320,)"},
        {MsgSender::askActivity, R"({"cmd":"activity",)"},
        {[] {
             MsgSender::sendInitGetInfoRequestToServer({{"a", 1}});
         },
         R"({"cmd":"getInfos","gameInfo":{"a":1},)"},
    };
    start();
    for (const auto& [send, ownFields] : cases) {
        send();
        game.awaitIo();
        // The prefix runs on into "uid", so a builder's own fields must stand before the shared
        // ones, with no further field between them.
        EXPECT_THAT(server.commands().back().dump(),
                    testing::StartsWith(ownFields + std::string(R"("uid")")));
    }
}

TEST_F(ServerLinkTest, TheNetworkWatchSeesWhetherTheGatewayAnswers) {
    server.serve(Server::kGateway, {{"gateway"}});
    start();
    app::Main::instance().watchNetwork();
    game.awaitIo();
    EXPECT_TRUE(app::mainValue().netAvailable);

    // An answer does come here, but with status 503, and that counts as no network.
    server.serve(Server::kGateway, {{"", 503}});
    app::Main::instance().watchNetwork();
    game.awaitIo();
    EXPECT_FALSE(app::mainValue().netAvailable);
}

TEST_F(ServerLinkTest, ARedeemRequestEndsWithItsReplyOrWithOneFailure) {
    struct Case {
        const char* name;
        rt::Callback script;
        int failures;
        int events;
    };
    // A fault, -1, null and a reply for another command are all heard as replies and yet fail the
    // request, so both counters are 1. The error page is no reply, which leaves events at 0; it is
    // the last case because it scripts the whole gateway address and not a single command.
    const Case cases[] = {
        {"its reply",
         [&] {
             server.reply("checkCode", {{"reward", 0}});
         },
         0, 1},
        {"a fault", [&] { server.fault("checkCode", "broken"); }, 1, 1},
        {"-1", [&] { server.replyExactly("checkCode", -1); }, 1, 1},
        {"null", [&] { server.replyExactly("checkCode", nullptr); }, 1, 1},
        {"another reply",
         [&] {
             server.reply("checkCode", {{"_cmd", "setLottery"}});
         },
         1, 1},
        {"an error page",
         [&] {
             server.serve(Server::kGateway, {{"<html>", 502}});
         },
         1, 0},
    };
    startAndListen();
    for (const Case& each : cases) {
        // Both counters are shared by the cases, so each begins from zero.
        failures = events = 0;
        each.script();
        redeem();
        game.awaitIo();
        EXPECT_EQ(failures, each.failures) << each.name;
        EXPECT_EQ(events, each.events) << each.name;
    }
}

TEST_F(ServerLinkTest, AnotherRequestDoesNotTakeAwayTheFailureCallback) {
    server.neverAnswer("checkCode");
    startAndListen();
    redeem();
    MsgSender::sendSetLottery();
    // The one event is the reply to the lottery request; the redeem request is still open at this
    // point.
    game.awaitIo([&] { return events == 1; });
    // The limit is five seconds: nothing has failed after 4.9, and the last 0.1 brings exactly one
    // failure, without a further event.
    game.jump(4.9);
    EXPECT_EQ(failures, 0);
    game.jump(0.1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(events, 1);
}

TEST_F(ServerLinkTest, NoRedirectIsFollowedOffTheServerHost) {
    Server elsewhere;
    const auto away = [&](const std::string& path) {
        return loopback::Response{.status = 302, .location = elsewhere.url(path)};
    };
    const std::string level = std::string(Server::kResources) + "level/321.json";
    // The other host has a sound level at the same path. If the redirect were followed, the file
    // would be stored and level 321 would open, so the test would notice.
    elsewhere.serve(level, {{*rt::readFile(game.folders().application / "Level/1.json")}});
    server.serve(level, {away(level)});
    server.reply("getMobInfos", {{"update", {{"version", {100, 321, 1}}}}});
    startToTitle();
    EXPECT_FALSE(std::filesystem::exists(game.folders().storage / "321.json"));
    EXPECT_EQ(app::mainValue().GAME_OPENMAXLEVEL, 320);

    const std::pair<const char*, rt::Callback> cases[] = {
        {Server::kGateway, [this] { redeem(); }},
        {Server::kStatistics, online::StatisticsManagerNew::loginOG},
    };
    for (const auto& [path, send] : cases) {
        server.serve(path, {away(path)});
        send();
        game.awaitIo();
    }
    EXPECT_EQ(failures, 1) << "the redeem code";
    EXPECT_THAT(elsewhere.requests(), testing::IsEmpty());
    // One refusal each for the level file, the gateway and the statistics address. Only the redeem
    // request has a callback to tell of it, hence the single failure above.
    EXPECT_EQ(timesLogged("the redirect is not followed"), 3);
}

TEST_F(ServerLinkTest, AHugeReplyIsLoggedInPartAndLeavesTheRequestInTheLog) {
    constexpr std::size_t kMostLineBytes = 8 << 10;
    // 3 << 20 is 3145728 bytes, far above the 8192 allowed for a line, and it is sent both as a
    // reply and as a fault.
    const std::string huge(3 << 20, 'x');
    server.reply("getMobInfos", {{"padding", huge}});
    start();
    server.fault("checkCode", huge);
    redeem();
    game.awaitIo();

    EXPECT_THAT(game.log(), testing::Each(testing::SizeIs(testing::Le(kMostLineBytes))));
    EXPECT_EQ(timesLogged(" bytes in all)"), 2) << "the reply and the fault";
    // The fault consists of this text alone, so its shortened line must still state the full
    // 3145728 bytes.
    EXPECT_TRUE(game.logged(fmt::format("x… ({} bytes in all)", huge.size())));
    const support::TempFolder folder;
    rt::FileLog file(folder.path() / "debug.log");
    // Replays the lines into a real log file. Written whole, the two answers would put over 6 MB
    // after the first request, which must still be found there.
    for (const std::string& line : game.log()) file.write(line);
    EXPECT_THAT(*rt::readFile(folder.path() / "debug.log"),
                testing::HasSubstr("sendMsg {\"cmd\":\"getMobInfos\""));
}

TEST_F(ServerLinkTest, NeitherACodeNorAKeyReachesTheLog) {
    startToTitle();
    // The server quotes the code back, here inside a reply and below in a fault. Masking the
    // outgoing request alone would therefore not be enough.
    server.reply("checkCode", {{"reward", 0}, {"why", {"TOP-7788 is used up"}}});
    redeem();
    game.awaitIo();
    server.fault("checkCode", "no row for TOP-7788");
    redeem();
    game.awaitIo();

    EXPECT_EQ(server.commands().back()["code"], "TOP-7788");
    EXPECT_TRUE(game.logged("[ CommunicateHandler ] onResponseFault : no row for ***"));
    // Looks for just the end of the code, so a log line that hides only part of it fails too.
    EXPECT_FALSE(game.logged("7788"));
    EXPECT_FALSE(game.logged("SECRET"));
    EXPECT_THAT(game.device().calls, testing::Each(testing::Not(testing::HasSubstr("SECRET"))));
}

TEST_F(ServerLinkTest, WithoutAHostARequestFailsByTheNextFrame) {
    settings["serverHost"] = "";
    startToTitle();
    redeem();
    // The failure is not reported from within the call: the caller gets to finish first, and the
    // callback runs with the next frame.
    EXPECT_EQ(failures, 0);
    game.frames();
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(ServerLinkTest, AWebRequestJoinsItsQueryAndReportsOnce) {
    start();
    server.serve("/page", {{"hello"}});
    std::vector<std::string> heard;
    // The query is joined with "?", with nothing after a bare "?", and with "&" where the address
    // already has a parameter. The third path is not served, so it also covers the failure.
    for (const char* path : {"/page", "/page?", "/none?z=1"}) {
        // The query list alternates names and values. A space, "&" and each UTF-8 byte of the
        // character are escaped, while the round brackets stay as they are.
        online::HTTPRequest::connect(
            {.url = server.url(path),
             .query = {"a", "1 &羽", "b", "(2)"},
             .callback =
                 [&](const auto& done) { heard.push_back(done.isComplete() ? done.data() : "failed"); }})
            ->start();
        game.awaitIo();
    }
    EXPECT_THAT(heard, testing::ElementsAre("hello", "hello", "failed"));
    EXPECT_THAT(server.requests("/page"), testing::Each("?a=1%20%26%E7%BE%BD&b=(2)"));
    EXPECT_THAT(server.requests("/none"), testing::ElementsAre("?z=1&a=1%20%26%E7%BE%BD&b=(2)"));
}

}  // namespace
