/*
 * Collects a level's number, seed and taps in the order they were accepted, and turns them into
 * one JSON record.
 */
#include "treasure/rules/EraseTrace.h"

#include <nlohmann/json.hpp>

#include "treasure/rules/Level.h"

namespace treasure {

EraseTrace::EraseTrace(const Level& level, int seed)
    : level_(level.level), seed_(seed), randv_(level.randv) {}

void EraseTrace::StartTrace() {
    recording_ = true;
    ops_.clear();
}

void EraseTrace::Erase(int line, int row, const std::optional<GameItem>& item) {
    // Taps before StartTrace or after EndTrace are dropped silently.
    if (recording_) ops_.push_back({line, row, item});
}

nlohmann::ordered_json EraseTrace::Json() const {
    nlohmann::ordered_json record{{"level", level_}, {"seed", seed_}};
    if (randv_) record["randv"] = *randv_;
    auto& taps = record["op"] = nlohmann::ordered_json::array();
    for (const Op& op : ops_) {
        nlohmann::ordered_json tap{{"l", op.line}, {"r", op.row}};
        if (op.item) tap.update({{"id", op.item->ItemID}, {"free", op.item->IsFree}});
        taps.push_back(std::move(tap));
    }
    return record;
}

}  // namespace treasure
