// A seeded monkey plays the whole game against a server that changes its ways at every start.
// For a long run by hand, QUILLMARSH_MONKEY_ACTIONS sets the actions of each run (a few hundred by default)
// and QUILLMARSH_MONKEY_SEED the first of its two seeds.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/MainValue.h"
#include "app/load/LoadingManager.h"
#include "app/load/MainSeasonLoad.h"
#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/tables/Goods.h"
#include "ftue/FtueManager.h"
#include "loopback/LoopbackServer.h"
#include "runtime/core/Application.h"
#include "runtime/device/AlertView.h"
#include "runtime/device/Alerts.h"
#include "shop/quit/QuitPanel.h"
#include "support/GameHarness.h"
#include "toolkit/button/SpeBtn.h"
#include "toolkit/factory/ConstUIValue.h"
#include "toolkit/panel/AUI.h"
#include "toolkit/panel/Fwin.h"

namespace {

using app::PanelManager;
using rt::Json;
using Server = loopback::LoopbackServer;

constexpr int kDefaultActions = 400;
// Each try is followed by at least half a second of game time, so the monkey gets 150 s or more to
// find the map.
constexpr int kMostTapsToMap = 300;
// The seconds of one day, 86400.
constexpr int kDays = 24 * 3600;

// The fallback serves only when the variable is unset. Text that is no number reads as 0 and, like
// a negative one, is raised to 1.
int fromEnvironment(const char* name, int fallback) {
    const char* asked = std::getenv(name);
    return asked ? std::max(1, std::atoi(asked)) : fallback;
}

/// How the server behaves during one run of the game.
enum class ServerMood { Sound, Slow, Wrong, Absent };

// Sets the answer to each listed command for the coming run. The random source is the monkey's
// own, so the draws made here shift its later choices too.
void script(Server& server, ServerMood mood, std::mt19937_64& random) {
    const std::vector<std::string> commands{"getMobInfos", "setLottery", "checkCode", "getRank",
                                            "getFriends"};
    for (const std::string& command : commands) {
        switch (mood) {
            case ServerMood::Sound:
            // Shares the sound answers, though the game is then pointed at another address by
            // startRun.
            case ServerMood::Absent:
                server.reply(command, {{"dayData", {{"days", 3}, {"dayCount", 3}}},
                                       {"exData", {{"lott_value", 1}}},
                                       {"reward", {{"cash", 5}}}});
                break;
            case ServerMood::Slow:
                server.replyWith(command, [](const Json&) {
                    // Holds the answer back in real time, not on the game's clock.
                    std::this_thread::sleep_for(std::chrono::milliseconds(150));
                    return Json{{"exData", {{"lott_value", 1}}}};
                });
                break;
            case ServerMood::Wrong: {
                // Bodies that are no object at all, then members of the wrong type or out of
                // range.
                const std::vector<Json> wrong{
                    Json(7),
                    Json("x"),
                    Json::array({1, 2}),
                    {{"dayData", -5}},
                    {{"reward", "lots"}},
                    {{"update", {{"version", {100, 99999, 2}}, {"verInfo", "../x"}}}},
                    {{"exData", {{"lott_value", -3}}}, {"dayData", {{"dayCount", 99}}}}};
                // Drawn once per command, so a command keeps the same wrong answer until the next
                // start.
                server.replyExactly(command, wrong[random() % wrong.size()]);
                break;
            }
        }
    }
}

/// What must never happen to a player's belongings, whatever the monkey does.
struct Holdings {
    // The highest values seen so far. They live as long as the monkey, so progress lost in a kill
    // or restart shows up at the next check.
    int maxLevel = 0;
    int stars = 0;

    void check() {
        const data::User& user = data::user();
        // Until the save is loaded there is nothing to compare, and the marks stay as they are.
        if (!user.isLoaded()) return;
        EXPECT_GE(user.getCurrentCash(), 0);
        EXPECT_GE(user.getLife(), 0);
        for (const int id : data::GoodsId::kBoosters) EXPECT_GE(user.getUserItemCount(id), 0) << id;
        for (const int id : {data::GoodsId::kMoves, data::GoodsId::kLifeRefill, data::GoodsId::kLifeItem})
            EXPECT_GE(user.getUserItemCount(id), 0) << id;
        EXPECT_GE(user.getMaxLevel(), maxLevel);
        const int allStars = data::LevelDataManager::getInstence().getAllStars();
        EXPECT_GE(allStars, stars);
        // Raised only after the comparison: once level 20 has been seen, a later 19 fails.
        maxLevel = std::max(maxLevel, user.getMaxLevel());
        stars = std::max(stars, allStars);
    }
};

// Draws every choice from one seeded generator: the server's mood, the kind of action and the
// points to touch. An added or removed draw therefore changes everything that a seed does
// afterwards.
class Monkey {
public:
    Monkey(std::uint64_t seed, support::PreparedSave save)
        : random_(seed), game_(std::move(save), {.seed = seed, .startAtOnce = false}) {
        // The game is built without starting, because startRun must first script the server and
        // write its host into the settings.
        startRun();
    }

    void play(int actions) {
        for (int action = 0; action < actions && !testing::Test::HasFailure(); ++action) {
            act();
            // An action may have made the game ask to exit; it is started again before the
            // holdings are checked.
            if (rt::Application::getInstance().exitRequested()) startRun();
            holdings_.check();
        }
    }

    /// Leads the game to the map by taps alone, as a player would from wherever it stands.
    bool reachMapByTaps() {
        for (int tap = 0; tap < kMostTapsToMap; ++tap) {
            if (rt::Application::getInstance().exitRequested()) startRun();
            if (onMap()) return true;
            stepTowardsMap();
            game_.advance(0.5);
        }
        // The last tap of the loop may have been the one that reached the map.
        return onMap();
    }

    /// Where the game stands, for a failure message.
    std::string whereItStands() {
        toolkit::AUI* top = PanelManager::getInstance().topPanel();
        std::string recent;
        const auto& log = game_.log();
        // The last 12 lines of the log, or all of it when it is shorter.
        for (auto line = log.size() > 12 ? log.end() - 12 : log.begin(); line != log.end(); ++line)
            recent += "\n  " + *line;
        return fmt::format("mood {}, scene {}, title {}, panel {}, settled {}, alert {}, stage touchable {}",
                           static_cast<int>(mood_), app::mainValue().CURRENT_SCENE,
                           app::LoadingManager::getInstance().mainLoad() != nullptr,
                           top ? typeid(*top).name() : "none", PanelManager::getInstance().isSettled(),
                           rt::Alerts::getInstance().showing() != nullptr, rt::stage().touchable()) +
               recent;
    }

private:
    // Serves the first start, a restart and the start after a kill. The mood comes first, then the
    // answers, then the settings that name the host, since the game reads these once it runs.
    void startRun() {
        const auto mood = mood_ = static_cast<ServerMood>(random_() % 4);
        script(server_, mood, random_);
        const Json settings{{"serverHost", mood == ServerMood::Absent ? "127.0.0.1:1" : server_.host()}};
        game_.options().settings = settings.dump();
        game_.restart();
        EXPECT_TRUE(rt::Application::getInstance().failure().empty())
            << rt::Application::getInstance().failure();
    }

    // Gives 0 to count - 1; count must be above 0, or the remainder is undefined.
    int pick(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }

    rt::Point anywhere() {
        return {static_cast<double>(pick(game_.options().width)),
                static_cast<double>(pick(game_.options().height))};
    }

    /// A point on something that is shown, which is where a player's finger goes most.
    rt::Point somewhere() {
        const auto shown = game_.findNodes([](rt::Node& node) { return node.touchable(); });
        // One time in four the point is picked blindly. The test for an empty list comes first and
        // keeps pick from being called with 0 below.
        if (shown.empty() || pick(4) == 0) return anywhere();
        return support::Harness::centerOf(*shown[pick(static_cast<int>(shown.size()))]);
    }

    void act() {
        // The bounds add up, so each branch takes the difference to the one before: 45 in 100 are
        // taps, 10 double taps, 10 drags, and 1 each a kill and a plain restart.
        const int roll = pick(100);
        if (roll < 45) {
            game_.tap(somewhere());
        } else if (roll < 55) {
            // Picked once, so the second tap lands on the same spot even if the first one changed
            // what is shown there.
            const rt::Point at = somewhere();
            game_.tap(at);
            game_.tap(at);
        } else if (roll < 65) {
            game_.drag(somewhere(), anywhere(), 1 + pick(8));
        } else if (roll < 67) {
            game_.type(pick(2) ? "QUILL" : "宝石123");
        } else if (roll < 70) {
            game_.pressKey(rt::Key::BACK);
        } else if (roll < 73) {
            game_.setActive(false);
            // Spends 0 to 29 s in the background.
            game_.advance(pick(30));
            game_.setActive(true);
        } else if (roll < 75) {
            // Half the time a whole day passes, otherwise anything below four hours; the clock is
            // only moved forward here.
            game_.shiftWallClock(pick(2) ? kDays : pick(4 * 3600));
        } else if (roll < 76) {
            game_.kill();
            startRun();
        } else if (roll < 77) {
            startRun();
        } else if (rt::Alerts::getInstance().showing() && roll < 82) {
            game_.answerAlert(pick(2) == 0);
        } else {
            game_.advance(pick(40) / 10.0);
        }
    }

    bool onMap() const {
        // The scene alone is not enough: an alert, the title screen, a panel or an unsettled panel
        // queue may still keep the player from the map.
        return app::mainValue().CURRENT_SCENE == app::MainValue::MAP_SCENE &&
               !rt::Alerts::getInstance().showing() && !app::LoadingManager::getInstance().mainLoad() &&
               !PanelManager::getInstance().topPanel() && PanelManager::getInstance().isSettled();
    }

    // Clears one obstacle per call, from the outermost inwards: alert, title screen, panel,
    // tutorial, level. The caller lets time pass and looks again, so when nothing can be tapped
    // yet the step simply does nothing.
    void stepTowardsMap() {
        if (rt::Alerts::getInstance().showing()) return game_.answerAlert(false);
        if (const app::MainSeasonLoad* title = app::LoadingManager::getInstance().mainLoad()) {
            // The daily board comes up over the title screen, outside the panel queue.
            if (auto* frame = game_.find<toolkit::Fwin>(); frame && frame->getCloseBtn())
                return game_.tap(frame->getCloseBtn());
            if (title->startButton()->visible()) game_.tap(title->startButton());
            return;
        }
        if (toolkit::AUI* top = PanelManager::getInstance().topPanel()) return closePanel(top);
        // A tutorial step takes only the taps inside its hole.
        const ftue::FtueManager& tutorial = ftue::FtueManager::getInstance();
        if (tutorial.hasFTUE() && tutorial.visible()) {
            // The hole is given in the tutorial's own coordinates and has to be converted before
            // it can be tapped. An empty hole is answered with a tap in the middle of the screen.
            const rt::Rect hole = tutorial.matrixTo(nullptr).apply(tutorial.clickableRect());
            return game_.tap(hole.empty()
                                 ? rt::Point{game_.options().width / 2.0, game_.options().height / 2.0}
                                 : hole.center());
        }
        if (app::mainValue().CURRENT_SCENE == app::MainValue::GAME_SCENE) return quitLevel();
    }

    void closePanel(toolkit::AUI* top) {
        // The exit button of the quit panel goes before the general search, which would settle for
        // a close button.
        if (rt::Node* quit = dynamic_cast<shop::QuitPanel*>(top) ? game_.find("退出", top) : nullptr)
            return game_.tap(quit);
        auto* frame = game_.find<toolkit::Fwin>(top);
        // Falls back step by step: a visible close button, then the first button found inside the
        // panel, then the panel's center.
        if (frame && frame->getCloseBtn() && frame->getCloseBtn()->visible())
            return game_.tap(frame->getCloseBtn());
        if (auto* button = game_.find<toolkit::SpeBtn>(top)) return game_.tap(button);
        game_.tap(support::Harness::centerOf(*top));
    }

    // Taps the settings button and then the exit button it is expected to bring up. The pause
    // after each tap gives the next one time to appear, and a missing button is skipped. A panel
    // that opens as a result is left to closePanel on a later step.
    void quitLevel() {
        const auto tapButton = [&](int id) {
            if (rt::Node* button = game_.find("button " + std::to_string(id))) game_.tap(button);
            game_.advance(0.5);
        };
        tapButton(toolkit::BTN_SETING_INNER);
        tapButton(toolkit::BTN_EXIT_GAME);
    }

    std::mt19937_64 random_;
    // Declared before the game, so it is destroyed after it and can still answer while the game
    // shuts down.
    Server server_;
    support::GameHarness game_;
    Holdings holdings_;
    // Kept only for the failure message of whereItStands.
    ServerMood mood_ = ServerMood::Sound;
};

struct Stage {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    support::PreparedSave save;
};

// GoogleTest finds this through the namespace of Stage and shows the name in place of the raw
// bytes.
void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

class MonkeyTest : public testing::TestWithParam<Stage> {};

TEST_P(MonkeyTest, BreaksNothingAndLeavesTheMapWithinReach) {
    const int firstSeed = fromEnvironment("QUILLMARSH_MONKEY_SEED", 1);
    // Two seeds for each save, each with a new monkey and game; with five saves and the default of
    // 400 actions that makes 4000 in all.
    for (int seed = firstSeed; seed < firstSeed + 2 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Monkey monkey(seed, GetParam().save);
        monkey.play(fromEnvironment("QUILLMARSH_MONKEY_ACTIONS", kDefaultActions));
        EXPECT_TRUE(monkey.reachMapByTaps()) << monkey.whereItStands();
    }
}

// The saves range from an empty one to level 320 with no lives left, so the monkey meets the
// tutorial, a gate and the end of the levels without having to play its way there.
INSTANTIATE_TEST_SUITE_P(
    Saves, MonkeyTest,
    testing::Values(Stage{"New", {}}, Stage{"InTheTutorial", {.maxLevel = 5, .gems = 10, .lives = 2}},
                    Stage{"AtTheFirstGate", {.maxLevel = 20, .stars = 2, .gems = 15}},
                    Stage{"MidGame", {.maxLevel = 150, .gems = 300, .items = {{139, 3}, {129, 2}, {15, 1}}}},
                    Stage{"AtTheEnd", {.maxLevel = 320, .gems = 5, .lives = 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
