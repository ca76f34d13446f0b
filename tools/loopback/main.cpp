// A server to try the online features against: the daily board, the free spin, a redeem code and a data
// update. Its options make the update hostile, to try how the game stands up to it:
//
//   loopback [--new-levels N] [--lines L] [--pad BYTES] [--revise LEVEL]...
//
// --new-levels announces N new levels (20 by default); --lines gives each served level a board of L lines;
// --pad lays each served level out with spaces to BYTES; --revise serves that shipped level again, altered
// as the others are.

#include <fmt/core.h>
#include <signal.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "loopback/LoopbackServer.h"
#include "runtime/core/Files.h"

namespace {

using rt::Json;

constexpr int kPort = 8320;
constexpr const char* kRedeemCode = "QUILL";
constexpr int kRedeemGems = 30;
constexpr int kShippedLevels = 320;
constexpr int kRepeated = 20;

struct UpdateOptions {
    int newLevels = 20;
    int lines = 0;  ///< 0: as shipped
    std::size_t padTo = 0;
    std::vector<int> revised;
};

UpdateOptions readOptions(int count, char** words) {
    UpdateOptions options;
    for (int i = 1; i < count; i += 2) {
        const std::string_view name = words[i];
        if (i + 1 >= count) throw std::invalid_argument(fmt::format("{} needs a value", name));
        const long value = std::stol(words[i + 1]);
        if (value < 0) throw std::invalid_argument(fmt::format("{} cannot be negative", name));
        if (name == "--new-levels") {
            options.newLevels = static_cast<int>(value);
        } else if (name == "--lines") {
            options.lines = static_cast<int>(value);
        } else if (name == "--pad") {
            options.padTo = static_cast<std::size_t>(value);
        } else if (name == "--revise") {
            options.revised.push_back(static_cast<int>(value));
        } else {
            throw std::invalid_argument(fmt::format("no option {}", name));
        }
    }
    return options;
}

std::string altered(std::string file, const UpdateOptions& options) {
    if (options.lines > 0) {
        Json level = Json::parse(file);
        const Json line = level["data"][0];
        level["data"] = Json::array();
        for (int i = 0; i < options.lines; ++i) level["data"].push_back(line);
        file = level.dump();
    }
    if (file.size() < options.padTo) file.resize(options.padTo, ' ');
    return file;
}

/// The update is made of the shipped files; its new levels repeat the last 20 in turn.
void serveUpdate(loopback::LoopbackServer& server, const UpdateOptions& options) {
    const rt::Path shipped = rt::Folders::findApplicationFolder("quillmarsh");
    const auto read = [&](const rt::Path& source) { return rt::readFile(shipped / source).value_or(""); };
    server.serveResource("infos_enUS.xml", {read("res/xml/infos_enUS.xml")});
    server.serveResource("ftue.xml", {read("res/xml/ftue.xml")});
    const auto offerLevel = [&](int level, int source) {
        server.serveResource(fmt::format("level/{}.json", level),
                             {altered(read(fmt::format("Level/{}.json", source)), options)});
    };
    for (int level = kShippedLevels + 1; level <= kShippedLevels + options.newLevels; ++level)
        offerLevel(level, kShippedLevels - kRepeated + 1 + (level - kShippedLevels - 1) % kRepeated);
    for (const int level : options.revised) offerLevel(level, level);
}

Json startUpReply(const UpdateOptions& options, int day, bool spinUsed) {
    const Json version = {100, kShippedLevels + options.newLevels, 2};
    Json revised = Json::object();
    for (std::size_t i = 0; i < options.revised.size(); ++i) revised[std::to_string(i)] = options.revised[i];
    revised["version"] = version;
    return {{"dayData", {{"days", day}, {"dayCount", day}}},
            {"exData", {{"lott_value", spinUsed ? 0 : 1}}},
            {"update", {{"version", version}, {"verInfo", revised}, {"open_maxlv", version[1]}}}};
}

}  // namespace

int main(int count, char** words) try {
    const UpdateOptions options = readOptions(count, words);
    // Blocked before the server's threads exist, so that they leave these signals to this one.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    std::atomic<int> starts = 0;
    std::atomic<bool> spinUsed = false;
    loopback::LoopbackServer server(kPort);
    serveUpdate(server, options);
    server.replyWith("getMobInfos",
                     [&](const Json&) { return startUpReply(options, starts++ % 7 + 1, spinUsed); });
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
