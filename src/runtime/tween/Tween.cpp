/*
 * Animates numeric properties of objects against a millisecond clock. Tweens::advance() reads the
 * clock once a round, starts the new undelayed tweens, then moves each one: elapsed time becomes
 * progress, the ease turns that into a ratio, and the ratio gives a value for each track's setter.
 * Starting a tween takes same-named tracks from the target's running tweens. Setters and callbacks
 * may end or start tweens in the middle of a step, so targets are pinned and active() is asked
 * again between steps.
 */
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Node.h"

namespace rt {
namespace {

/// Lets a tween end on the very millisecond that it is due, whatever the rounding.
constexpr double kTolerance = 1e-7;

double clockSeconds() {
    return static_cast<double>(millis()) / 1000;
}

// Blends neighbours, pass after pass, until one value is left, working on its own copy of the
// points. For {0, 10, 20} at 0.5 the first pass gives 5 and 15, the second 10.
double bezierAt(std::vector<double> points, double t) {
    for (; points.size() > 1; points.pop_back()) {
        for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = std::lerp(points[i], points[i + 1], t);
    }
    return points.front();
}

/// A Catmull-Rom spline that spends the same time between each two points.
double splineAt(const std::vector<double>& points, double t) {
    const int last = static_cast<int>(points.size()) - 1;
    // A ratio of 1, or an overshoot from the ease, stays on the last leg. With four points last is
    // 3, so ratio 0.5 gives 1.5: leg 1, at its middle.
    const int leg = std::clamp(static_cast<int>(t * last), 0, last - 1);
    // At either end of the path the end point stands in for the neighbour that it lacks.
    const auto at = [&](int offset) { return points[std::clamp(leg + offset, 0, last)]; };
    return bezierAt({at(0), at(0) + (at(1) - at(-1)) / 6, at(1) - (at(2) - at(0)) / 6, at(1)},
                    t * last - leg);
}

}  // namespace

double Tween::Track::valueAt(double ratio) const {
    // std::lerp returns its ends exactly at 0 and 1, so a curved path lands on its last point
    // without rounding.
    if (points.size() == 2 || ratio == 0 || ratio == 1)
        return std::lerp(points.front(), points.back(), ratio);
    return through ? splineAt(points, ratio) : bezierAt(points, ratio);
}

Tween::Tween(Object* target, double seconds, bool fromValues)
    : target_(target),
      seconds_(seconds > 0 ? seconds : 0),
      fromValues_(fromValues),
      origin_(clockSeconds()) {}

Tween& Tween::property(std::string name, Getter get, Setter set, double value) {
    if (!target_) return *this;
    // A name has one track at most: naming a property again replaces the earlier track.
    std::erase_if(tracks_, [&](const Track& track) { return track.name == name; });
    Track track{std::move(name), std::move(get), std::move(set), {0, value}};
    // The present value has to be read before set() overwrites it. With x at 100, x(20) gives {20,
    // 100}, and startKnown keeps start() from reading over the 20.
    if (fromValues_) {
        track.points = {value, track.get()};
        track.startKnown = true;
        track.set(value);
    }
    tracks_.push_back(std::move(track));
    return *this;
}

// A target that is null or no Node adds no track. The functions hold a bare pointer, so they may
// be called only while target_ lives.
Tween& Tween::nodeProperty(const char* name, double (Node::*get)() const, void (Node::*set)(double),
                           double value) {
    auto* node = dynamic_cast<Node*>(target_.get());
    if (!node) return *this;
    return property(
        name, [=] { return (node->*get)(); }, [=](double now) { (node->*set)(now); }, value);
}

Tween& Tween::x(double value) {
    return nodeProperty("x", &Node::x, &Node::setX, value);
}

Tween& Tween::y(double value) {
    return nodeProperty("y", &Node::y, &Node::setY, value);
}

Tween& Tween::scaleX(double value) {
    return nodeProperty("scaleX", &Node::scaleX, &Node::setScaleX, value);
}

Tween& Tween::scaleY(double value) {
    return nodeProperty("scaleY", &Node::scaleY, &Node::setScaleY, value);
}

Tween& Tween::rotation(double radians) {
    return nodeProperty("rotation", &Node::rotation, &Node::setRotation, radians);
}

Tween& Tween::alpha(double value) {
    return nodeProperty("alpha", &Node::alpha, &Node::setAlpha, value);
}

Tween& Tween::width(double value) {
    return nodeProperty("width", &Node::width, &Node::setWidth, value);
}

Tween& Tween::height(double value) {
    return nodeProperty("height", &Node::height, &Node::setHeight, value);
}

Tween& Tween::bezier(const std::vector<Point>& points) {
    return path(points, false);
}

Tween& Tween::bezierThrough(const std::vector<Point>& points) {
    return path(points, true);
}

Tween& Tween::path(const std::vector<Point>& points, bool through) {
    if (points.empty()) return *this;
    // This makes tracks of two values, and the waypoints then go in before the last. For a tween
    // to A, B, C the x track grows from {start, C} to {start, A, C} to {start, A, B, C}.
    position(points.back());
    for (Track& track : tracks_) {
        if (track.name != "x" && track.name != "y") continue;
        track.through = through;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            track.points.insert(track.points.end() - 1, track.name == "x" ? points[i].x : points[i].y);
        }
    }
    return *this;
}

Tween& Tween::ease(Ease ease) {
    if (ease) ease_ = ease;
    return *this;
}

// The delay counts from this call; zero or less removes it.
Tween& Tween::delay(double seconds) {
    delayed_ = seconds > 0;
    origin_ = clockSeconds() + (delayed_ ? seconds : 0);
    return *this;
}

Tween& Tween::repeat(int times, bool yoyo) {
    repeats_ = times;
    yoyo_ = yoyo;
    return *this;
}

Tween& Tween::onStart(const Object* owner, Callback callback) {
    onStart_ = guard(owner, std::move(callback));
    return *this;
}

Tween& Tween::onUpdate(const Object* owner, Callback callback) {
    onUpdate_ = guard(owner, std::move(callback));
    return *this;
}

Tween& Tween::onComplete(const Object* owner, Callback callback) {
    onComplete_ = guard(owner, std::move(callback));
    return *this;
}

Tween& Tween::onReverseComplete(const Object* owner, Callback callback) {
    onReverseComplete_ = guard(owner, std::move(callback));
    return *this;
}

void Tween::reverse() {
    // Mirrored about now, the origin is where the elapsed time reaches 0 going the other way.
    origin_ = 2 * clockSeconds() - origin_;
    reversed_ = !reversed_;
}

void Tween::complete() {
    if (!active()) return;
    const auto self = pin();
    const auto target = target_->pin();
    if (!started_) start();
    // onStart may have ended the tween already. With yoyo an odd number of repeats ends on a
    // backwards play, so repeat(1, true) finishes at the start value.
    if (active()) finish(yoyo_ && repeats_ % 2 == 1 ? 0 : 1, onComplete_);
}

// Only started tweens yield; one still waiting takes its tracks over when it starts itself. Start
// values are read here and not at set-up, so a delayed tween sets out from where the target is by
// then.
void Tween::start() {
    started_ = true;
    for (const auto& other : scoped<Tweens>().of(target_.get())) {
        if (other.get() != this && other->started_) other->yieldTo(*this);
    }
    for (Track& track : tracks_) {
        if (!track.startKnown) track.points.front() = track.get();
    }
    if (onStart_) onStart_();
}

void Tween::yieldTo(const Tween& newer) {
    const auto taken = std::erase_if(tracks_, [&](const Track& track) {
        return std::ranges::find(newer.tracks_, track.name, &Track::name) != newer.tracks_.end();
    });
    // A tween that never had tracks loses none, and runs on for its callbacks.
    if (taken > 0 && tracks_.empty()) kill();
}

double Tween::progressAt(double elapsed) const {
    if (seconds_ == 0) return 1;
    const double plays = std::max(elapsed, 0.0) / seconds_;
    const double progress = plays - std::floor(plays);
    // For 2 seconds with yoyo, 2.5 elapsed is 1.25 plays: a quarter into the second play, which
    // runs backwards, so 0.75.
    return yoyo_ && std::fmod(plays, 2) >= 1 ? 1 - progress : progress;
}

void Tween::advance(double now) {
    if (!active()) return;
    const auto target = target_->pin();
    const double elapsed = reversed_ ? origin_ - now : now - origin_;
    if (reversed_ && elapsed <= kTolerance) return finish(0, onReverseComplete_);
    if (elapsed < -kTolerance) return;
    // kForever is -1 and would make totalSeconds() 0, so it is ruled out first.
    if (!reversed_ && repeats_ != kForever && elapsed >= totalSeconds() - kTolerance) return complete();
    if (!started_) start();
    if (active()) show(progressAt(elapsed));
}

// The ends skip the ease, so the last values are exact whatever it returns there. A tween reversed
// before it started gets here with its start values unread, and the test of started_ keeps them
// from being written.
void Tween::show(double progress) {
    const double ratio = progress == 0 || progress == 1 ? progress : ease_(progress);
    // A setter may do anything, even start a tween that takes tracks away.
    for (size_t i = 0; started_ && i < tracks_.size() && target_; ++i)
        tracks_[i].set(tracks_[i].valueAt(ratio));
    if (onUpdate_) onUpdate_();
}

void Tween::finish(double progress, const Callback& callback) {
    // Set before the callbacks run, so that they find the tween ended and a complete() from within
    // returns at once.
    over_ = true;
    show(progress);
    if (callback) callback();
}

Tween& Tweens::add(Object* target, double seconds, bool fromValues) {
    return *tweens_.emplace_back(make<Tween>(target, seconds, fromValues));
}

void Tweens::advance() {
    const double now = clockSeconds();
    // Callbacks may add tweens meanwhile. The copy keeps the loops valid, and a tween added during
    // them first moves in the next round.
    const auto present = tweens_;
    // New tweens take over first, so that an older one does not move the value they start from.
    for (const auto& tween : present) {
        if (!tween->active() || tween->started_ || tween->delayed_) continue;
        const auto target = tween->target_->pin();
        tween->start();
    }
    for (const auto& tween : present) tween->advance(now);
    std::erase_if(tweens_, [](const auto& tween) { return !tween->active(); });
}

std::vector<Ptr<Tween>> Tweens::of(const Object* target) const {
    std::vector<Ptr<Tween>> found;
    for (const auto& tween : tweens_) {
        if (!tween->over_ && target && tween->target_.get() == target) found.push_back(tween);
    }
    return found;
}

void Tweens::killAll() {
    for (const auto& tween : tweens_) tween->kill();
}

Tween& tween(Object* target, double seconds) {
    return scoped<Tweens>().add(target, seconds, false);
}

Tween& tweenFrom(Object* target, double seconds) {
    return scoped<Tweens>().add(target, seconds, true);
}

void killTweensOf(const Object* target, bool complete) {
    for (const auto& tween : scoped<Tweens>().of(target)) complete ? tween->complete() : tween->kill();
}

bool isTweening(const Object* target) {
    return !scoped<Tweens>().of(target).empty();
}

}  // namespace rt
