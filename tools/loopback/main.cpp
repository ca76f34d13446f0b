// A server to try the online features against: the daily board, the free spin, a redeem code and a data
// update.

#include <fmt/core.h>
#include <signal.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "loopback/LoopbackServer.h"
#include "runtime/core/Files.h"

namespace {

using rt::Json;

constexpr int kPort = 8320;
constexpr const char* kRedeemCode = "QUILL";
constexpr int kRedeemGems = 30;
constexpr int kShippedLevels = 320;
constexpr int kNewLevels = 20;

/// The update is made of the shipped files; its new levels repeat the last ones.
void serveUpdate(loopback::LoopbackServer& server) {
    const rt::Path shipped = rt::Folders::findApplicationFolder("quillmarsh");
    const auto offer = [&](const std::string& name, const rt::Path& source) {
        server.serveResource(name, {rt::readFile(shipped / source).value_or("")});
    };
    offer("infos_enUS.xml", "res/xml/infos_enUS.xml");
    offer("ftue.xml", "res/xml/ftue.xml");
    for (int level = kShippedLevels + 1; level <= kShippedLevels + kNewLevels; ++level) {
        offer(fmt::format("level/{}.json", level), fmt::format("Level/{}.json", level - kNewLevels));
    }
}

Json startUpReply(int day, bool spinUsed) {
    const Json version = {100, kShippedLevels + kNewLevels, 2};
    return {
        {"dayData", {{"days", day}, {"dayCount", day}}},
        {"exData", {{"lott_value", spinUsed ? 0 : 1}}},
        {"update", {{"version", version}, {"verInfo", {{"version", version}}}, {"open_maxlv", version[1]}}}};
}

}  // namespace

int main() try {
    // Blocked before the server's threads exist, so that they leave these signals to this one.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    std::atomic<int> starts = 0;
    std::atomic<bool> spinUsed = false;
    loopback::LoopbackServer server(kPort);
    serveUpdate(server);
    server.replyWith("getMobInfos", [&](const Json&) { return startUpReply(starts++ % 7 + 1, spinUsed); });
    server.replyWith("setLottery", [&](const Json&) {
        spinUsed = true;
        return Json();
    });
    server.replyWith("checkCode", [](const Json& request) -> Json {
        return {{"reward", request.at("code") == kRedeemCode ? Json{{"cash", kRedeemGems}} : Json(0)}};
    });

    fmt::print(stderr,
               "Put {{\"serverHost\": \"{}\"}} into ~/.config/quillmarsh/settings.json and start the game.\n"
               "Every start counts as a new day. The redeem code is {}. Ctrl-C ends the server.\n",
               server.host(), kRedeemCode);
    int received = 0;
    sigwait(&endings, &received);
} catch (const std::exception& error) {
    fmt::print(stderr, "loopback: {}\n", error.what());
    return 1;
}
