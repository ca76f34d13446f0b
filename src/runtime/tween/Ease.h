#pragma once

#include <optional>
#include <string_view>

namespace rt {

/// Maps a tween's progress, 0 to 1, to the share of the way covered. Any function of this form will do.
using Ease = double (*)(double progress);

namespace ease {

double linear(double t);
double quadIn(double t);
double cubicIn(double t);
double quartIn(double t);
double strongIn(double t);  ///< quintic
double sineIn(double t);
double circIn(double t);
double expoIn(double t);
double backIn(double t);
double elasticIn(double t);
double bounceIn(double t);

template <Ease In>
double out(double t) {
    return 1 - In(1 - t);
}
template <Ease In>
double inOut(double t) {
    return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

inline constexpr Ease quadOut = out<quadIn>, quadInOut = inOut<quadIn>;
inline constexpr Ease cubicOut = out<cubicIn>, cubicInOut = inOut<cubicIn>;
inline constexpr Ease quartOut = out<quartIn>, quartInOut = inOut<quartIn>;
inline constexpr Ease strongOut = out<strongIn>, strongInOut = inOut<strongIn>;
inline constexpr Ease sineOut = out<sineIn>, sineInOut = inOut<sineIn>;
inline constexpr Ease circOut = out<circIn>, circInOut = inOut<circIn>;
inline constexpr Ease expoOut = out<expoIn>, expoInOut = inOut<expoIn>;
inline constexpr Ease backOut = out<backIn>, backInOut = inOut<backIn>;
inline constexpr Ease elasticOut = out<elasticIn>, elasticInOut = inOut<elasticIn>;
inline constexpr Ease bounceOut = out<bounceIn>, bounceInOut = inOut<bounceIn>;

/// An ease above by its name, such as "backOut".
std::optional<Ease> byName(std::string_view name);

}  // namespace ease
}  // namespace rt
