/*
 * Sends redeem codes from their window to a scripted server and checks the window's state, the
 * gems and the reported earnings. A reply is scripted first, then the code is typed and sent, and
 * awaitIo() lets the answer arrive. The window is a singleton that remembers whether a request is
 * open, so tests close it between rounds and also hand it answers directly.
 */
#include "online/OnlineTest.h"
#include "runtime/device/TextField.h"
#include "shop/ShopTest.h"
#include "shop/redeem/TokenPanel.h"

namespace shop {
namespace {

constexpr std::string_view kButton = "确 定";

class RedeemTest : public OnlineTest {
protected:
    RedeemTest() : OnlineTest({.maxLevel = 15}) {
        start();
        game.toMap();
    }

    static TokenPanel& window() { return TokenPanel::getInstance(); }

    void open() {
        window().addToShowList();
        game.waitForPanel<TokenPanel>();
    }

    void send(const std::string& code = "QUILL") {
        open();
        game.type(code);
        game.tapButton(kButton);
    }

    // The reply has to be in place before the code goes out.
    void redeem(const char* reply) {
        server.reply("checkCode", Json::parse(reply));
        send();
        game.awaitIo();
    }

    // Collects the codes of all commands since the start, skipping commands that carry none.
    std::vector<std::string> codesSent() {
        std::vector<std::string> codes;
        for (const Json& command : server.commands()) {
            if (command.contains("code")) codes.push_back(command["code"]);
        }
        return codes;
    }

    int earningsReported() {
        // Reports travel to the server separately, so they need time to arrive before being
        // counted.
        game.awaitIo();
        return static_cast<int>(std::ranges::count_if(
            server.requests(Server::kStatistics),
            [](const auto& query) { return query.find("m=earned") != std::string::npos; }));
    }
};

TEST_F(RedeemTest, AnEmptyCodeSendsNothingAndALongOneIsCutAtForty) {
    // The window stays open after the empty attempt, and the next code is typed into the same
    // field.
    send("");
    game.awaitIo();
    EXPECT_TRUE(game.find("还没有输入兑换码哦"));
    EXPECT_THAT(codesSent(), testing::IsEmpty());

    // Two characters and 38 letters make 40 characters but 42 bytes, so the limit counts
    // characters. The inner space survives, and the "b" typed afterwards is dropped.
    const std::string forty = "羽 " + std::string(38, 'a');
    game.type(forty);
    game.type("b");
    game.tapButton(kButton);
    game.awaitIo();
    EXPECT_THAT(codesSent(), testing::ElementsAre(forty));
}

TEST_F(RedeemTest, AnAcceptedCodeIsCreditedOnceOnArrivalWhicheverButtonCloses) {
    int accepted = 0;
    for (const std::string_view button : {kButton, kClose}) {
        redeem(R"({"reward": {"cash": 30}})");
        // Credited before any button is tapped, so neither way of closing may add to it: 30 after
        // the first round, 60 after the second.
        EXPECT_EQ(gems(), 30 * ++accepted);
        EXPECT_FALSE(game.find<rt::TextField>());
        // The request has already been answered, so a second success must neither credit nor
        // report anything.
        window().onSucceed({{"cash", 30}});  // nobody asked for this one
        tapAndWait(game, button);
        EXPECT_FALSE(panels().topPanel());
        EXPECT_EQ(gems(), 30 * accepted);
        EXPECT_EQ(earningsReported(), accepted);
    }
}

TEST_F(RedeemTest, OtherAnswersCreditNothingAndTheNextOpeningStartsAfresh) {
    // A reward that is no object, or is missing, counts as a rejection. An object counts as
    // success even if it holds nothing to credit, such as a negative sum or an unknown gift.
    const std::pair<const char*, TokenPanel::State> cases[] = {
        {R"({"reward": 0})", TokenPanel::kRejected},
        {R"({"reward": null})", TokenPanel::kRejected},
        {R"({"reward": "30"})", TokenPanel::kRejected},
        {R"({"reward": [30]})", TokenPanel::kRejected},
        {R"({"other": {}})", TokenPanel::kRejected},
        {R"({"reward": {"cash": -5}})", TokenPanel::kSuccess},
        {R"({"reward": {"gift": 1}})", TokenPanel::kSuccess},
    };
    for (const auto& [reply, state] : cases) {
        redeem(reply);
        EXPECT_EQ(window().state(), state) << reply;
        EXPECT_FALSE(overlayIsUp());
        tapAndWait(game, kButton);
    }
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(earningsReported(), 0);
    // Each opening must start with an empty field, or leftover text would make the second code
    // "QUILLQUILL".
    EXPECT_THAT(codesSent(), testing::Each("QUILL"));
}

TEST_F(RedeemTest, SilenceEndsWithoutAConnectionAndALateAnswerLeavesTheWindowAlone) {
    server.neverAnswer("checkCode");
    send();
    EXPECT_TRUE(overlayIsUp());
    EXPECT_TRUE(game.advanceUntil([] { return !overlayIsUp(); }));
    EXPECT_EQ(window().state(), TokenPanel::kNoConnection);

    // An answer after the timeout still credits its 30 gems but no longer changes what the window
    // shows, unlike the repeated answer to a settled request, which credits nothing.
    window().onSucceed({{"cash", 30}});
    EXPECT_EQ(window().state(), TokenPanel::kNoConnection);
    EXPECT_EQ(gems(), 30) << "the server has used the code up";
}

TEST_F(RedeemTest, AFaultOrAReplyToSomethingElseLiftsTheOverlay) {
    for (const bool fault : {true, false}) {
        // The first round answers with an error, the second with a reply that does not belong to
        // the request. Both must end the wait as a lost connection.
        fault ? server.fault("checkCode", "broken") : server.replyExactly("checkCode", 7);
        send();
        game.awaitIo();
        EXPECT_FALSE(overlayIsUp());
        EXPECT_EQ(window().state(), TokenPanel::kNoConnection);
        tapAndWait(game, kClose);
    }
}

}  // namespace
}  // namespace shop
