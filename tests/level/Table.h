#pragma once

#include <gmock/gmock.h>

#include "app/MainValue.h"
#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "level/result/EndPanel.h"
#include "level/screen/GameUI.h"
#include "loopback/LoopbackServer.h"
#include "shop/gems/BuyGemsPanel.h"
#include "shop/quit/QuitPanel.h"
#include "support/LevelPlayer.h"

namespace level {

using support::LevelDraft;
using support::PreparedSave;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Lines = std::vector<std::vector<int>>;

/// A level without a tutorial, by which all six boosters are unlocked.
inline constexpr int kLevel = 38;

/// Lines in which no two neighbours match.
inline Lines chequered(int count) {
    Lines lines;
    for (int line = 0; line < count; ++line) {
        auto& cells = lines.emplace_back();
        for (int column = 0; column < 9; ++column) cells.push_back((line + column) % 2 ? 4 : 8);
    }
    return lines;
}

inline Lines filled(int count, int code) {
    return Lines(count, std::vector(9, code));
}

inline Lines operator+(Lines upper, const Lines& lower) {
    upper.insert(upper.end(), lower.begin(), lower.end());
    return upper;
}

/// A map of twelve lines that loses its first two once the pair at its top left is gone.
inline Lines tallMapUnder(std::vector<int> firstLine) {
    return Lines{std::move(firstLine)} + chequered(9) + filled(2, 2);
}

/// A refill level with two pairs on the floor.
inline LevelDraft refillLevel(int moves, std::array<int, 3> stars) {
    return {.lines = chequered(8) + Lines{{1, 1, 16, 2, 2, 16, 1, 16, 1}}, .stars = stars, .moves = moves};
}

/// Star marks out of reach, so that a level ends only at a rescue.
inline constexpr std::array kOutOfReach{90'000, 91'000, 92'000};

/// Levels that the first tap at their top left brings to the offer of a restore, of lost blocks or of the
/// lost treasure.
inline LevelDraft losesBlocks() {
    return {.lines = tallMapUnder({1, 1}), .stars = kOutOfReach, .clearPercent = 95};
}
inline LevelDraft losesTreasure() {
    return {.lines = tallMapUnder({1, 1, 132}), .stars = kOutOfReach, .treasures = 1};
}

/// A refill level whose one move leaves the treasure in its top right corner where it is.
inline LevelDraft treasureOutOfMoves() {
    LevelDraft draft = refillLevel(1, {40, 3000, 4000});
    draft.lines[0][8] = treasure::PetType;
    draft.treasures = 1;
    return draft;
}

/// Stuck after one tap at the bottom left, and one block short of its goal.
inline LevelDraft stuckBoard() {
    return {.lines = {{1, 1, 2, 4}}, .clearPercent = 75};
}

/// Boards that one tap at the bottom left leaves without a group: one block left and the points out of
/// reach, and the treasure off the floor.
inline LevelDraft stuckShortOfPoints() {
    return {.lines = {{1, 1, 2}}, .stars = kOutOfReach};
}
inline LevelDraft stuckUnderTheTreasure() {
    return {.lines = {{0, 0, treasure::PetType}, {1, 1, 2}}, .treasures = 1};
}

/// The ways in which a run ends inside a level.
inline constexpr struct {
    const char* how;
    void (*end)(support::GameHarness&);
} kRunEnds[] = {
    {"closed", [](support::GameHarness& game) { game.quit(); }},
    {"killed", [](support::GameHarness& game) { game.kill(); }},
    {"sent away, then killed",
     [](support::GameHarness& game) {
         game.setActive(false);
         game.kill();
     }},
};

/// The whole game in a made-up level, with a server that hears its statistics.
struct Table {
    explicit Table(const LevelDraft& draft, const PreparedSave& save = {.maxLevel = kLevel, .lives = 5},
                   int number = 0)
        : game(save, {.settings = R"({"serverHost": ")" + server.host() + R"("})"}) {
        game.awaitIo();
        player.enter(number != 0 ? number : save.maxLevel, draft);
    }

    static treasure::IGameData& rules() { return GameUI::Game(); }
    static int gems() { return data::user().getCurrentCash(); }
    static int lives() { return data::user().getLife(); }
    static toolkit::AUI* topPanel() { return app::PanelManager::getInstance().topPanel(); }

    /// The statistics events of a kind so far, each from its first key on.
    std::vector<std::string> events(const std::string& kind) {
        game.awaitIo();
        std::vector<std::string> found;
        const std::string mark = "m=" + kind + "&";
        for (const std::string& request : server.requests(server.kStatistics)) {
            if (const auto at = request.find(mark); at != std::string::npos)
                found.push_back(request.substr(at + mark.size()));
        }
        return found;
    }

    void decline() { game.tap(game.find("button 44")); }
    void closeDialog() { game.tap(game.find("button 30")); }
    void closeShop() {
        ASSERT_TRUE(game.waitForPanel<shop::BuyGemsPanel>());
        closeDialog();
    }
    /// By way of the settings menu.
    void openQuitDialog() {
        game.tap(game.find("button 33"));
        game.advance(0.5);
        game.tap(game.find("button 16"));
        game.waitForPanel<shop::QuitPanel>();
    }
    void confirmQuit() { game.tap(game.find("button 32")); }

    loopback::LoopbackServer server;
    support::GameHarness game;
    support::LevelPlayer player{game};
};

}  // namespace level
