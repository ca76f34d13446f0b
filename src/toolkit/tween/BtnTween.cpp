/*
 * Moves up to three nodes, one a type, by adding small steps on each call of
 * onWorldTimeRunHandler. The records are shared state from rt::scoped: addObj fills one, remvoeObj
 * empties it, and advance walks each through the cycle at the same index.
 */
#include "toolkit/tween/BtnTween.h"

#include <array>
#include <span>
#include <utility>

#include "runtime/core/Scope.h"

namespace toolkit {
namespace {

/// What each frame adds during one phase of a cycle. Over a cycle it all adds up to nothing.
struct Step {
    double scaleX;
    double scaleY;
    double y;
};

struct Cycle {
    int framesPerPhase;
    std::span<const Step> phases;
};

// Each column sums to 0, for `y` -0.1 + 0 + 0.2 - 0.1. A changed step needs a matching one, or the
// node shifts further with every cycle.
constexpr Step kSquash[] = {
    {-0.005, 0.005, -0.1}, {0.005, -0.005, 0}, {0.003, -0.005, 0.2}, {-0.003, 0.005, -0.1}};
constexpr Step kBreathe[] = {{0.0026, -0.003, 0}, {-0.0026, 0.003, 0}};
constexpr Step kDrift[] = {{0, 0, 0.3}, {0, 0, -0.3}};
// The order follows BtnTween::Type, since a type's index is its value minus TWEEN_FAST.
constexpr Cycle kCycles[] = {{8, kSquash}, {20, kBreathe}, {30, kDrift}};

struct Record {
    rt::Weak<rt::Node> node;
    std::size_t frame = 0;
};

struct State {
    std::array<Record, std::size(kCycles)> byType;
};

void advance(Record& record, const Cycle& cycle) {
    rt::Node* node = record.node.get();
    if (!node) return;
    // At frame 17 with 8 frames a phase this picks index 2, the third phase; with four phases the
    // count wraps to 0 after frame 31.
    const Step& step = cycle.phases[record.frame / cycle.framesPerPhase];
    node->setScaleX(node->scaleX() + step.scaleX);
    node->setScaleY(node->scaleY() + step.scaleY);
    node->setY(node->y() + step.y);
    record.frame = (record.frame + 1) % (cycle.framesPerPhase * cycle.phases.size());
}

}  // namespace

void BtnTween::addObj(rt::Weak<rt::Node> node, int type) {
    if (type >= TWEEN_FAST && type <= TWEEN_UPDOWN)
        rt::scoped<State>().byType[type - TWEEN_FAST] = {std::move(node)};
}

bool BtnTween::remvoeObj(const rt::Weak<rt::Node>& node) {
    for (Record& record : rt::scoped<State>().byType) {
        // Without the null check, an empty argument would match an unused record.
        if (!node || record.node.get() != node.get()) continue;
        record = {};
        return true;
    }
    return false;
}

void BtnTween::onWorldTimeRunHandler(double) {
    auto& records = rt::scoped<State>().byType;
    for (std::size_t type = 0; type < records.size(); ++type) advance(records[type], kCycles[type]);
}

}  // namespace toolkit
