/*
 * Runs the HTTP loader, and the remoting calls, loader queue and address monitor built on it,
 * against a local server with scripted answers. Requests proceed in the background: a test starts
 * them, lets the harness wait until a condition holds, and then looks at what the callbacks
 * recorded. Time limits are reached by jumping the harness's clock, so they cost no real waiting.
 */
#include "runtime/net/Http.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "loopback/LoopbackServer.h"
#include "runtime/net/LoaderQueue.h"
#include "runtime/net/RemotingConnection.h"
#include "runtime/net/UrlLoader.h"
#include "runtime/net/UrlMonitor.h"
#include "runtime/net/amf/Envelope.h"
#include "support/Harness.h"

namespace {

using loopback::Delivery;
using loopback::LoopbackServer;
using testing::ElementsAre;

class HttpTest : public testing::Test {
protected:
    rt::HttpResponse fetch(const std::string& url) {
        // The callback writes to this local by reference, so the function may not return before
        // the answer is in.
        std::optional<rt::HttpResponse> response;
        rt::loadUrl(nullptr, url, [&](const rt::HttpResponse& got) { response = got; });
        EXPECT_FALSE(response) << "answered inside the call";
        harness.awaitIo([&] { return response.has_value(); });
        return response.value();
    }

    void call(rt::RemotingConnection& connection, const std::string& command) {
        // A call ends in one of three ways: a result, a fault that the server reports, or a
        // failure to get a usable answer. The last handler copies the command, because it may run
        // long after this function has returned.
        connection.call(nullptr, "api.mobileCall", {{"cmd", command}},
                        {[this](const rt::Json& result) { heard.push_back("result " + result.dump()); },
                         [this](const rt::Json& fault) { heard.push_back("fault " + fault.dump()); },
                         [=, this](const std::string&) { heard.push_back("failure " + command); }});
    }

    // Declared before the harness and so destroyed after it: requests that are still open while
    // the harness shuts down keep their server.
    LoopbackServer server;
    support::Harness harness;
    std::vector<std::string> heard;
};

TEST_F(HttpTest, LoadsBytesAndSendsTheAddressAsWritten) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string body("a\0\xff", 3);
    server.serve("/file", {{body}});
    // The brackets, asterisk and colon must arrive as they are, not percent-encoded.
    EXPECT_EQ(fetch(server.url("/file?r=[-1,-3]&i=2*135&m=0A:1B")).body, body);
    EXPECT_THAT(server.requests(), ElementsAre("/file?r=[-1,-3]&i=2*135&m=0A:1B"));
    EXPECT_THAT(fetch("application.xml").body, testing::HasSubstr("versionNumber"));
}

TEST_F(HttpTest, AnythingButAWholeBodyFails) {
    server.serve("/cut", {{.body = "0123456789", .delivery = Delivery::Cut}});
    server.serve("/error", {{"<html>sorry</html>", 500}});
    server.serve("/huge", {{std::string(17 << 20, 'x')}});
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = LoopbackServer().url("/");
    const std::string shipped = rt::applicationPath("application.xml");
    // The last three lead to local files by an absolute path, a file address and a climb out of
    // the folder. They fail, although the plain name `application.xml` can be loaded.
    for (const std::string& url :
         {server.url("/cut"), server.url("/error"), server.url("/huge"), server.url("/none"), closedPort,
          std::string(), shipped, "file://" + shipped, std::string("../data/application.xml")}) {
        const rt::HttpResponse response = fetch(url);
        EXPECT_FALSE(response.ok()) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
}

TEST_F(HttpTest, ABodyPastItsBoundIsRefusedAsItArrives) {
    constexpr std::size_t kBound = 4 << 10;
    // At 16 KiB a pause, 4 MiB go out in 256 pieces. The check on `trickled` allows less than four
    // pieces' worth, so the loader has to hang up early.
    const std::string body(4 << 20, 'x');
    server.serve("/announced", {{body}});
    server.serve("/unsized", {{.body = body, .delivery = Delivery::Unsized}});
    server.serve("/fits", {{.body = std::string(kBound, 'y'), .delivery = Delivery::Unsized}});
    const auto fetchUpTo = [&](const std::string& path) {
        std::optional<rt::HttpResponse> response;
        rt::loadUrl(
            nullptr, server.url(path), [&](const rt::HttpResponse& got) { response = got; }, kBound);
        harness.awaitIo([&] { return response.has_value(); });
        return response.value();
    };
    // The first answer states its size up front, while the second does not, so its bytes must be
    // counted as they come.
    for (const char* path : {"/announced", "/unsized"}) {
        const rt::HttpResponse response = fetchUpTo(path);
        EXPECT_THAT(response.error, testing::HasSubstr("passes 4096 bytes")) << path;
        EXPECT_TRUE(response.body.empty()) << path;
    }
    // Sent at 16 KiB a pause, the whole body would take more than two seconds.
    EXPECT_LT(server.trickled(), 64u << 10);
    // A body of exactly the bound is still accepted.
    EXPECT_EQ(fetchUpTo("/fits").body.size(), kBound);
}

TEST_F(HttpTest, ADeadOwnerHearsNothingAndAnOpenRequestDoesNotHoldUpTheExit) {
    server.serve("/silent", {{.delivery = Delivery::Silent}});
    auto owner = rt::make<rt::Object>();
    rt::loadUrl(owner.get(), server.url("/none"), [](const rt::HttpResponse&) { ADD_FAILURE(); });
    owner.reset();
    harness.awaitIo();

    rt::loadUrl(nullptr, server.url("/silent"), [](const rt::HttpResponse&) { ADD_FAILURE(); });
    // The dead owner's request may have been dropped before it was sent.
    harness.awaitIo([&] { return server.requests("/silent").size() == 1; });
    harness.quit();
}

TEST_F(HttpTest, OverlappingCallsEachGetTheirOwnEnding) {
    server.neverAnswer("slow");
    server.fault("bad", "no such thing");
    rt::RemotingConnection connection(5000);
    connection.connect(server.url(LoopbackServer::kGateway));
    for (const char* command : {"slow", "good", "bad"}) call(connection, command);
    // Two, because "slow" gets no answer. The other two may finish in either order.
    harness.awaitIo([&] { return heard.size() == 2; });
    EXPECT_THAT(heard, testing::UnorderedElementsAre(R"(result {"cmd":"good"})",
                                                     R"(fault {"description":"no such thing"})"));

    // The limit is 5000 ms: at 4.99 s the slow call is still open, and the last hundredth ends it.
    harness.jump(4.99);
    EXPECT_EQ(heard.size(), 2u);
    harness.jump(0.01);
    EXPECT_EQ(heard.back(), "failure slow");
}

TEST_F(HttpTest, AnAnswerThatIsNotForThisCallIsAFailure) {
    // The first answer is not in the remoting format. The second is, but it is addressed to call
    // 9, which was not made.
    server.serve("/gateway", {{"<html>login</html>"}, {rt::amf::encodeAnswer("/9/onResult", 1)}});
    rt::RemotingConnection connection(5000);
    connection.connect(server.url("/gateway"));
    for (const char* command : {"first", "second"}) {
        call(connection, command);
        harness.awaitIo();
    }
    EXPECT_THAT(heard, ElementsAre("failure first", "failure second"));
}

TEST_F(HttpTest, TheQueueKeepsToItsConnectionsAndItsOrder) {
    server.serve("/stuck", {{.delivery = Delivery::Silent}});
    server.serve("/ok", {{"data"}});
    rt::LoaderQueue queue("test", 2);
    queue.onChildComplete = [&](const rt::Loader& file) {
        heard.push_back(file.name + ' ' + file.rawContent);
    };
    queue.onChildFail = [&](const rt::Loader& file) { heard.push_back(file.name + " failed"); };
    queue.onComplete = [&] { heard.push_back("done"); };
    // Two connections: "first" and "a" start, and "a" holds its connection until the time limit.
    // The rest go one after another over the other, which is why the order of the endings is
    // certain.
    queue.append({"a", server.url("/stuck")});
    queue.append({"b", server.url("/ok")});
    queue.append({"c", server.url("/none")});
    queue.append({"d", server.url("/ok")});
    queue.prepend({"first", server.url("/ok")});
    queue.load();
    harness.awaitIo([&] { return heard.size() == 4; });
    harness.jump(10);
    EXPECT_THAT(heard, ElementsAre("first data", "b data", "c failed", "d data", "a failed", "done"));
}

TEST_F(HttpTest, TheMonitorReportsChangesOnly) {
    // The last answer is repeated for later requests, so the four checks find up, up, down and
    // down.
    server.serve("/", {{""}, {""}, {"", 503}});
    rt::UrlMonitor monitor(server.url("/"), nullptr, [&](bool up) { heard.push_back(up ? "up" : "down"); });
    monitor.start(60);
    for (int check = 0; check < 4; ++check) {
        // The check has to be finished before the clock moves on to the next.
        harness.awaitIo();
        harness.jump(60);
    }
    EXPECT_THAT(heard, ElementsAre("up", "down"));
}

}  // namespace
