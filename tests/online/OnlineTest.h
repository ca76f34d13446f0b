#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "loopback/LoopbackServer.h"
#include "support/GameHarness.h"

/// The whole game with a loopback server as its host. Script the server, then start the game.
class OnlineTest : public testing::Test {
protected:
    using Json = rt::Json;
    using Server = loopback::LoopbackServer;

    explicit OnlineTest(support::PreparedSave save = {.maxLevel = 15, .gems = 20, .lives = 10})
        : game(std::move(save), {.startAtOnce = false}) {}

    /// Starts the game and lets the start-up request, and all that follows from it, come to its end.
    void start() {
        game.options().settings = settings.dump();
        game.start();
        game.awaitIo();
    }

    void startToTitle() {
        start();
        game.toTitle();
        game.awaitIo();
    }

    int timesLogged(const std::string& part) {
        return static_cast<int>(std::ranges::count_if(
            game.log(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    Server server;
    Json settings = {{"serverHost", server.host()},
                     {"requestTimestamp", 1'700'000'000},
                     {"billingAppId", "300000001234"},
                     {"billingAppKey", "BILLING-SECRET"},
                     {"analyticsAppKey", "ANALYTICS-SECRET"}};
    support::GameHarness game;
};
