#include "toolkit/tween/FilterTweens.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Filter.h"

namespace toolkit {
namespace {

constexpr double kLowestResolution = 0.05;

}  // namespace

void FilterTween::onWorldTimerRunHandler(double seconds) {
    if (!node_) return;
    elapsed_ += seconds;
    const bool done = elapsed_ >= duration_;
    node_->setFilter(filterAt(done ? 1 : elapsed_ / duration_));
    if (done) finish();
}

void FilterTween::finish() {
    node_ = {};
    if (const rt::Callback callback = std::exchange(callback_, {})) callback();
}

rt::Ptr<rt::Filter> BlurFilterTween::filterAt(double progress) const {
    const double blur = maxPixels_ * (increase_ ? progress : 1 - progress);
    return blur > 0 ? rt::make<rt::BlurFilter>(blur, blur) : nullptr;
}

rt::Ptr<rt::Filter> LumoBlurFilterTween::filterAt(double progress) const {
    const double blurred = increase_ ? progress : 1 - progress;
    if (blurred <= 0) return nullptr;
    const double resolution = blurred >= 1 ? resolution_ : resolution_ * (1 - blurred);
    return rt::make<rt::BlurFilter>(1, 1, std::clamp(resolution, kLowestResolution, 1.0));
}

void ColorMatrixFilterTween::begin() {
    FilterTween::begin();
    if (duration_ <= 0) finish();
}

rt::Ptr<rt::Filter> ColorMatrixFilterTween::filterAt(double progress) const {
    if (progress >= 1 && to_ == ColorAdjustment{}) return nullptr;
    auto filter = rt::make<rt::ColorMatrixFilter>();
    filter->adjustBrightness(std::lerp(from_.brightness, to_.brightness, progress));
    filter->adjustContrast(std::lerp(from_.contrast, to_.contrast, progress));
    filter->adjustHue(std::lerp(from_.hue, to_.hue, progress));
    filter->adjustSaturation(std::lerp(from_.saturation, to_.saturation, progress));
    return filter;
}

}  // namespace toolkit
