#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "treasure/rules/Engine.h"

namespace treasure {

using Lines = std::vector<std::vector<int>>;

/// A clear level whose map ends with these lines; the cells left out are empty.
inline Level levelOf(const Lines& lines) {
    Level level;
    level.data.resize(std::max(DefaultScreenLine - std::ssize(lines), std::ptrdiff_t{0}));
    for (const auto& line : lines) std::ranges::copy(line, level.data.emplace_back().begin());
    return level;
}

/// A refill level of stones that ends with these lines and refills with colour 16.
inline Level refillLevelOf(const Lines& lines, int moves, int passMark) {
    Level level = levelOf(lines);
    for (auto& line : level.data) std::ranges::replace(line, 0, StoneType);
    level.dropdown = true;
    level.move = moves;
    level.starScore = {passMark, 2 * passMark, 3 * passMark};
    level.random = {{"16", 1}};
    return level;
}

/// An engine with a host that writes down what it is told.
struct TestBoard : EngineHost {
    explicit TestBoard(const Level& level, int seed = 0) { setUp(level, seed); }
    void setUp(const Level& level, int seed = 0) { engine.SetMap(std::make_shared<Level>(level), seed); }

    void tick(int ticks) {
        while (ticks-- > 0) engine.onUpdate();
    }
    /// Runs the turn to its end or to the wait on a booster, and returns the ticks that it took.
    int finish() {
        int ticks = 0;
        for (; engine.isTurnRunning() && !engine.isWaitingForBooster() && ticks < 50'000; ++ticks) tick(1);
        EXPECT_LT(ticks, 50'000) << "the turn does not end";
        return ticks;
    }
    bool play(Cell cell, int booster = 0) {
        if (booster) engine.setCurrentUseItem(GameItem(booster, gaugeArmed));
        if (IsKeyOrPliersType(booster)) engine.eraseRightNow();
        const bool accepted = IsKeyOrPliersType(booster) || engine.tap(cell) == TapResult::Accepted;
        finish();
        return accepted;
    }
    void playFinalBombs() {
        for (const UnitPtr& unit : bombs) {
            data.BoomExtralScore();
            engine.ChangeUnitToBomb(unit);
        }
        engine.FinalExcite();
        finish();
    }
    /// The dump without its leading empty lines and each line's trailing empty cells, with 0 for empty.
    Lines lines() const {
        Lines lines;
        for (const auto& codes : board.getCurrentMap()) {
            std::vector<int> line(codes.begin(), codes.end());
            std::ranges::replace(line, -1, 0);
            while (!line.empty() && line.back() == 0) line.pop_back();
            if (!line.empty() || !lines.empty()) lines.push_back(line);
        }
        return lines;
    }

    bool isGaugeReady() const override { return gaugeReady; }
    bool isGaugeArmed() const override { return gaugeArmed; }
    void onClickNoErase(const UnitPtr&) override { events.push_back("nothing"); }
    void onUseItem(const GameItem* item) override {
        events.push_back(fmt::format("used {}", item ? item->ItemID : 0));
    }
    void onBlockChanage(const UnitList* list, bool, bool lost) override {
        events.push_back(list ? fmt::format("{} {}", lost ? "lost" : "erased", list->size()) : "swallowed");
    }
    void onScoreChange(const UnitPtr&, int points) override { events.push_back(fmt::format("+{}", points)); }
    void onGameOver(int code) override { results.push_back(code); }
    void onFinalExcite(const UnitList& chosen) override { bombs = chosen; }
    void log(const std::string& line) override { logged.push_back(line); }

    bool gaugeReady = false;
    bool gaugeArmed = false;
    std::vector<std::string> events, logged;
    std::vector<int> results;
    UnitList bombs;
    Engine engine{*this};
    GameData& data = engine.data();
    GameMapData& board = engine.board();
};

}  // namespace treasure
