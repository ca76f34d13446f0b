#include "levelbot/bot/Planner.h"

#include "levelbot/bot/Appraisal.h"

namespace levelbot {
namespace {

/// The gauge is kept until its item improves the position by this much, or nothing else is left.
constexpr int kWorthTheGauge = 250;

/// The best of the choices offered so far; the first of equals stays.
struct Best {
    std::optional<Choice> choice;
    int value = 0;

    void offer(Choice other, int otherValue) {
        if (!choice || otherValue > value) *this = {other, otherValue};
    }
};

Best bestTap(const Sketch& sketch, Care care) {
    Best best;
    for (const int place : sketch.taps()) {
        Sketch next = sketch;
        const int gain = appraise(next.tap(place));
        best.offer({place}, care == Care::Hasty ? gain : gain + appraise(next));
    }
    return best;
}

Best bestBoost(const Sketch& sketch, int item) {
    Best best;
    for (int place = 0; place < Sketch::kCells; ++place) {
        if (!sketch.accepts(item, place)) continue;
        Sketch next = sketch;
        const int gain = appraise(next.boost(item, place));
        best.offer({place, item}, gain + appraise(next));
    }
    return best;
}

}  // namespace

std::optional<Choice> plan(const Sketch& sketch, int readyItem, Care care) {
    const Best boost = readyItem ? bestBoost(sketch, readyItem) : Best{};
    if (boost.choice && boost.value >= appraise(sketch) + kWorthTheGauge) return boost.choice;
    const Best tap = bestTap(sketch, care);
    return tap.choice ? tap.choice : boost.choice;
}

}  // namespace levelbot
