/*
 * Feeds server replies to the running game and checks what they change in the user data, the
 * lottery panel, the shop rates and the notices. A reply gets in either as the test server's
 * answer to the start-up command or as a response event that the receive helpers dispatch at the
 * client. The last two tests call the app's own functions directly, the final one with damaged
 * bytes. Several checks build on the state that an earlier reply in the same test left behind, so
 * the order of their lines matters.
 */
#include "app/server/ServerReplies.h"

#include <random>

#include "app/Main.h"
#include "app/MainValue.h"
#include "app/scene/GameController.h"
#include "data/DataManager.h"
#include "data/tables/Notice.h"
#include "data/tables/ShopKit.h"
#include "foundation/JsonFields.h"
#include "meta/lottery/DishPanel.h"
#include "online/OnlineTest.h"
#include "online/net/MAClient.h"
#include "online/net/MAEvent.h"
#include "runtime/net/amf/Amf.h"
#include "shop/redeem/TokenPanel.h"

namespace {

using data::ShopKit;
using meta::DishPanel;

class ServerRepliesTest : public OnlineTest {
protected:
    static void receive(const Json& reply) {
        app::mainValue().myClent->dispatchEvent(online::MAEvent(online::MAEvent::onCommandResponse, reply));
    }
    // The object is put together as text, so `members` needs at least one "name": value pair
    // without outer braces. An empty string would leave a comma before the closing brace, and
    // Json::parse would throw.
    static void receive(const std::string& cmd, const std::string& members) {
        receive(Json::parse("{\"cmd\": \"" + cmd + "\", " + members + '}'));
    }
    static void receiveExpand(const std::string& subCommand, const std::string& members) {
        receive("expand", "\"_cmd\": \"" + subCommand + "\", " + members);
    }
};

TEST_F(ServerRepliesTest, TheStartUpReplyBringsTheDayAndTheFreeSpin) {
    // Numbers may come as text or as fractions: "3" has to arrive as 3, and 4.5 is cut to 4.
    server.reply("getMobInfos", Json::parse(R"({"dayData": {"days": "3", "dayCount": 4.5}, "exData": {}})"));
    start();
    EXPECT_EQ(data::user().getDailyData()->days, 3);
    EXPECT_EQ(data::user().getDailyData()->dayCount, 4);
    EXPECT_TRUE(DishPanel::isFree());

    // The rows act on one panel in turn. A zero takes the free spin away, as a number or as text;
    // 2, null and an empty list give it. The bare 5 follows a row that ended in false and has to
    // leave false.
    const std::pair<const char*, bool> sequence[] = {
        {"null", true}, {R"({"lott_value": 0})", false},   {"5", false},
        {"[]", true},   {R"({"lott_value": "0"})", false}, {R"({"lott_value": 2})", true},
    };
    for (const auto& [exData, free] : sequence) {
        receive("getMobInfos", std::string("\"exData\": ") + exData);
        EXPECT_EQ(DishPanel::isFree(), free) << exData;
    }
    // The last row left the spin free, so the false below can come from this reply alone.
    receiveExpand("setLottery", R"("ok": 1)");
    EXPECT_FALSE(DishPanel::isFree());
}

TEST_F(ServerRepliesTest, AGameReplyAsksForTheProgressOnceThereIsAPlayer) {
    // Three "game" replies come in, this one during the start and two below, yet the server may
    // see two commands in all, the second being the progress.
    server.replyExactly("getMobInfos", {{"cmd", "game"}, {"success", -1}});
    startToTitle();
    receive("game", R"("success": 1)");
    receive("game", R"("success": -1)");
    game.awaitIo();
    ASSERT_EQ(server.commands().size(), 2u);
    const Json sent = server.commands()[1];
    // Comparing the start of the text works because Json keeps its members in the order of
    // insertion; sorted, "_cmd" would come before "cmd".
    EXPECT_THAT(sent.dump(), testing::StartsWith(R"({"cmd":"game","_cmd":"mbResult","lv":0,"rt":0,"score":0,)"
                                                 R"("stars":0,"maxlv":15,"gameInfo":{"lvData":{)"));
    EXPECT_EQ(sent["gameInfo"]["lvData"].size(), 14u);
}

TEST_F(ServerRepliesTest, ARewardThatNobodyAskedForIsIgnored) {
    startToTitle();
    receiveExpand("checkCode", R"("reward": {"cash": 30})");
    EXPECT_FALSE(rt::findScoped<shop::TokenPanel>()) << "no window was there to be told";
    // Had the reward been paid, the starting 20 would have become 50.
    EXPECT_EQ(data::user().getCurrentCash(), 20);
}

TEST_F(ServerRepliesTest, AReplyThatIsLeftUnusedSaysSoInOneLine) {
    // The number is how many "is ignored" lines the reply may cause. An empty `update` counts as
    // used, whether list or object, while a wrong command, a bare string or a missing "cmd" costs
    // one line.
    const std::pair<Json, int> cases[] = {
        {{{"cmd", "getMobInfos"}, {"exData", Json::object()}}, 0},
        {{{"cmd", "getMobInfos"}, {"update", Json::array()}}, 0},
        {{{"cmd", "getMobInfos"}, {"update", Json::object()}}, 0},
        {{{"cmd", "getMobInfo"}}, 1},
        {"getMobInfos", 1},
        {{{"cmd", "expand"}, {"_cmd", "checkCode"}, {"reward", {{"cash", 30}}}}, 1},
        {{{"dayData", nullptr}}, 1},
    };
    for (const auto& [reply, lines] : cases) {
        server.replyExactly("getMobInfos", reply);
        start();
        game.jump(3);
        // Even a useless answer must let the start finish.
        EXPECT_TRUE(app::Main::instance().hasInit) << reply;
        EXPECT_EQ(timesLogged("is ignored"), lines) << reply;
        EXPECT_FALSE(game.logged("update block")) << reply;
        // Without this, the next round would count the lines of the earlier ones too.
        game.log().clear();
    }
}

TEST_F(ServerRepliesTest, RatesChangeOnlyWhenWholeAndInRange) {
    start();
    // This valid reply sets the rates 2 and 1.5 that each refused one below must leave alone. In
    // [3, {"6": -1}] the 3 would do by itself, but one bad rate has to stop the whole reply.
    receiveExpand("payExtra", R"("extra": [2, {"6": 1.5}])");
    for (const char* extra : {"null", "[3]", R"([3, 7])", R"(["3", {}])", R"([3, {"6": -1}])",
                              R"([3, {"6": 1e9}])", R"([1e9, {"6": 2}])", R"([3, {"6": "2"}])"}) {
        receiveExpand("payExtra", std::string("\"extra\": ") + extra);
        EXPECT_EQ(ShopKit::getFirstPayRate(), 2) << extra;
        EXPECT_EQ(ShopKit::getNormalPayRateById("6"), 1.5) << extra;
    }
}

TEST_F(ServerRepliesTest, NoticesAndTheExchangeIcon) {
    start();
    receiveExpand("announcement", R"("anno": {"4": {"title": "新关卡", "desc": "来玩吧"}})");
    receiveExpand("announcement", R"("anno": null)");
    EXPECT_EQ(data::Notice::getInstanse().getNoticeList()->at(0).title, "新关卡");
    // Just 1 and 0 set the flag. A 2 leaves it as it was, hence true after the 1 and false after
    // the 0.
    for (const auto& [value, shown] : {std::pair("1", true), {"2", true}, {"0", false}, {"2", false}}) {
        receiveExpand("singleact", std::string("\"exch\": ") + value);
        EXPECT_EQ(data::user().getExchange(), shown) << value;
    }
}

TEST_F(ServerRepliesTest, ExchangedGoodsAreCreditedAndListed) {
    start();
    // The cash grows from 20 to 25 and is listed under 10000. The name that is no number and the
    // negative count leave no entry.
    app::creditExchangedGoods(Json::parse(R"({"139": 2, "x": 1, "129": -4})"), 5);
    EXPECT_EQ(data::user().getUserItemCount(139), 2);
    EXPECT_EQ(data::user().getCurrentCash(), 25);
    EXPECT_THAT(data::user().getExchangeGoodsArr(), testing::ElementsAre("139_2", "10000_5"));
}

TEST_F(ServerRepliesTest, MutatedRepliesNeitherCrashNorTouchTheProgress) {
    const Json samples = Json::parse(R"([
        {"cmd": "getMobInfos", "dayData": {"days": 3, "dayCount": 3}, "exData": {"lott_value": 1}, "update": {
            "version": [100, 322, 2], "verInfo": {"0": 5, "version": [100, 322, 2]}, "open_maxlv": 330}},
        {"cmd": "game", "success": -1},
        {"cmd": "expand", "_cmd": "payExtra", "extra": [1.5, {"6": 1.5, "9": 2}]},
        {"cmd": "expand", "_cmd": "announcement", "anno": {"1": {"title": "a", "desc": "b", "start": 1, "end": 2}}},
        {"cmd": "expand", "_cmd": "singleact", "exch": 1},
        {"cmd": "expand", "_cmd": "checkCode", "reward": {"cash": 30}}])");
    settings["serverHost"] = "";
    startToTitle();
    shop::TokenPanel::getInstance();

    std::mt19937 random(2);
    int delivered = 0;
    // Six samples over 6000 rounds give each sample 1000 turns. round % 5 / 3 is 0, 0, 0, 1, 1, so
    // three rounds in five change one byte and the others two.
    for (int round = 0; round < 6000; ++round) {
        std::string bytes = rt::amf::encode(samples[round % samples.size()]);
        for (int hits = 0; hits <= round % 5 / 3; ++hits) {
            // Half of the new values, on average, stay below 18, the range of the AMF type
            // markers, so that damage often turns one type into another instead of just ending the
            // decoding.
            bytes[random() % bytes.size()] = static_cast<char>(random() % (random() % 2 ? 256 : 18));
        }
        // Lets the reply reach the data update, without loading the tables anew each time.
        app::Main& root = app::Main::instance();
        root.hasInit = root.hasNetReturn = false;
        app::GameController::getInstance().updateVersionFun = [] {};
        // A decoding error is the one exception allowed here; anything else, also from applying
        // the reply, leaves the loop and fails the test.
        try {
            const Json reply = rt::amf::decode(bytes);
            app::applyServerReply(foundation::textField(reply, "cmd"), reply);
            ++delivered;
        } catch (const rt::amf::Error&) {
        }
        game.awaitIo();
    }
    // Guards the checks below, which would prove little if nearly all damaged replies were refused
    // by the decoder.
    EXPECT_GT(delivered, 2000);
    EXPECT_EQ(data::user().getCurrentCash(), 20);
    EXPECT_EQ(app::mainValue().GAME_OPENMAXLEVEL, 320);
}

}  // namespace
