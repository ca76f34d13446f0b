/*
 * Computes easing curves that take progress t from 0 to 1 and start at 0 and end at 1, some
 * leaving that range between; `byName` turns a curve's name into its function.
 */
#include "runtime/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace rt::ease {

using std::numbers::pi;

double linear(double t) {
    return t;
}

double quadIn(double t) {
    return t * t;
}

double cubicIn(double t) {
    return t * t * t;
}

double quartIn(double t) {
    return t * t * t * t;
}

double strongIn(double t) {
    return t * t * t * t * t;
}

double sineIn(double t) {
    return 1 - std::cos(t * pi / 2);
}

double circIn(double t) {
    // Needs t within -1 to 1; beyond that the root is of a negative number and gives NaN.
    return 1 - std::sqrt(1 - t * t);
}

double expoIn(double t) {
    // The power alone would start at 2^-10, about 0.001, so the start is pinned to 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double backIn(double t) {
    constexpr double kOvershoot = 1.70158;  // swings 10% past the end
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double elasticIn(double t) {
    constexpr double kPeriod = 0.3;
    // The cosine is 1 at t = 1, so the curve ends exactly there; at t = 0.85, half a period
    // earlier, it is -1 and the value dips to about -0.35.
    return expoIn(t) * std::cos((t - 1) * 2 * pi / kPeriod);
}

double bounceIn(double t) {
    // Four parabolas, each half as wide and a quarter as high as the next; the last ends at its top.
    const double at = (1 - t) * 2.75;
    const auto arc = [at](double middle, double half) { return half * half - (at - middle) * (at - middle); };
    // The arcs meet at 0 where `at` is 1, 2 and 2.5. For t = 0.5, `at` is 1.375 and the second arc
    // gives 0.25 - 0.015625 = 0.234375.
    return at < 1 ? arc(0, 1) : at < 2 ? arc(1.5, 0.5) : at < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

std::optional<Ease> byName(std::string_view name) {
    struct Family {
        std::string_view name;
        Ease in, out, inOut;
    };
    constexpr std::array<Family, 10> kFamilies{{
        {"quad", quadIn, quadOut, quadInOut},
        {"cubic", cubicIn, cubicOut, cubicInOut},
        {"quart", quartIn, quartOut, quartInOut},
        {"strong", strongIn, strongOut, strongInOut},
        {"sine", sineIn, sineOut, sineInOut},
        {"circ", circIn, circOut, circInOut},
        {"expo", expoIn, expoOut, expoInOut},
        {"back", backIn, backOut, backInOut},
        {"elastic", elasticIn, elasticOut, elasticInOut},
        {"bounce", bounceIn, bounceOut, bounceInOut},
    }};
    if (name == "linear") return linear;
    for (const Family& family : kFamilies) {
        if (!name.starts_with(family.name)) continue;
        // The rest must match whole: "quadInOut" leaves "InOut", which "In" does not catch, and a
        // bare "quad" finds nothing.
        const std::string_view side = name.substr(family.name.size());
        if (side == "In") return family.in;
        if (side == "Out") return family.out;
        if (side == "InOut") return family.inOut;
    }
    return std::nullopt;
}

}  // namespace rt::ease
