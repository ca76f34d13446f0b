#include "toolkit/tween/TeamTweens.h"

#include <cmath>

#include "runtime/core/Timers.h"
#include "runtime/display/Filter.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

namespace toolkit {
namespace {

constexpr double kDotScale = 0.01;

}  // namespace

TeamTween::TeamTween(Team team)
    : duration_(team.duration),
      items_(team.items.begin(), team.items.end()),
      interval_(team.interval),
      callback_(std::move(team.callback)) {}

void TeamTween::onWorldTimerRunHandler(double seconds) {
    if (allStarted()) return;
    elapsed_ += seconds;
    if (elapsed_ < interval_) return;
    elapsed_ = 0;
    if (rt::Node* item = items_[next_++].get()) {
        startItem(*item);
    } else if (allStarted()) {
        skipLastItem();
    }
}

void TeamTween::skipLastItem() {
    rt::delayedCall(nullptr, duration_, [self = rt::share(this)] { self->callBack(); });
}

void TeamTween::callBack() {
    if (const rt::Callback callback = std::exchange(callback_, {})) callback();
}

ScaleTween::ScaleTween(const Team& team) : TeamTween(team) {
    for (const auto& item : team.items) {
        if (!item) continue;
        item->setScale(kDotScale);
        item->setVisible(true);
    }
}

void ScaleTween::startItem(rt::Node& item) {
    rt::Tween& pop = rt::tween(&item, duration_).scale(1).ease(rt::ease::backOut);
    if (allStarted()) pop.onComplete(&item, [self = rt::share(this)] { self->callBack(); });
}

bool MoveTween::filters(const rt::Node& item) const {
    return item.stage() && item.stage() == &rt::nativeStage();
}

void MoveTween::startItem(rt::Node& item) {
    const bool filtered = filters(item);
    if (filtered) {
        const rt::Point blur = move_.alongX ? rt::Point{move_.blur, 0} : rt::Point{0, move_.blur};
        item.setFilter(move_.blur > 0 ? rt::make<rt::BlurFilter>(blur.x, blur.y) : nullptr);
    }
    rt::Tween& slide = rt::tween(&item, duration_).ease(move_.ease ? move_.ease : rt::ease::strongInOut);
    move_.alongX ? slide.x(endValue(item)) : slide.y(endValue(item));
    slide.onComplete(&item, [self = rt::share(this), &item, filtered] {
        if (filtered) item.setFilter(nullptr);
        if (self->allStarted()) self->callBack();
    });
}

void SingleAlphaTween::onWorldTimerRunHandler(double seconds) {
    if (!node_) return;
    elapsed_ += seconds;
    const bool done = elapsed_ >= duration_;
    node_->setAlpha(done ? to_ : std::lerp(from_, to_, elapsed_ / duration_));
    if (done) node_ = {};
}

AlphaTween::AlphaTween(const Team& team, double from, double to) : TeamTween(team), from_(from), to_(to) {
    for (const auto& item : team.items) {
        if (item) item->setAlpha(from);
    }
}

void AlphaTween::onWorldTimerRunHandler(double seconds) {
    TeamTween::onWorldTimerRunHandler(seconds);
    for (SingleAlphaTween& fade : fades_) fade.onWorldTimerRunHandler(seconds);
    std::erase_if(fades_, [](const SingleAlphaTween& fade) { return fade.isdead(); });
    if (isdead()) callBack();
}

}  // namespace toolkit
