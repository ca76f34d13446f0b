#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "treasure/rules/GameItem.h"

namespace treasure {

struct Level;

/// The log of a level's accepted taps.
class EraseTrace {
public:
    struct Op {
        int line;
        int row;
        std::optional<GameItem> item;
    };

    EraseTrace(const Level& level, int seed);

    /// Starts recording with an empty log.
    void StartTrace();
    void EndTrace() { recording_ = false; }
    void Erase(int line, int row, const std::optional<GameItem>& item);

    const std::vector<Op>& ops() const { return ops_; }
    /// The record {level, seed, randv, op}.
    nlohmann::ordered_json Json() const;

private:
    int level_;
    int seed_;
    std::optional<int> randv_;
    std::vector<Op> ops_;
    bool recording_ = false;
};

}  // namespace treasure
