#pragma once

#include <string>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/display/Geometry.h"
#include "runtime/tween/Ease.h"

namespace rt {

class Node;

/// Moves properties of one target over time, and ends with that target. Set it up in one chain:
///
///     rt::tween(node, 0.3).y(40).alpha(0).ease(rt::ease::backIn).onComplete(this, [this] { close(); });
///
/// When it starts (after its delay) it takes its properties over from the target's running tweens; one that
/// is left without any ends silently. Keep a `Weak<Tween>` to reverse or kill it later.
class Tween : public Object {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;
    static constexpr int kForever = -1;

    Tween(Object* target, double seconds, bool fromValues);

    // The properties of a target that is a Node.
    Tween& x(double value);
    Tween& y(double value);
    Tween& position(Point value) { return x(value.x).y(value.y); }
    Tween& scaleX(double value);
    Tween& scaleY(double value);
    Tween& scale(double value) { return scaleX(value).scaleY(value); }
    Tween& rotation(double radians);
    Tween& alpha(double value);
    Tween& width(double value);
    Tween& height(double value);
    /// A Bézier path from the present position to the last point, the others being control points.
    Tween& bezier(const std::vector<Point>& points);
    /// A smooth path from the present position through every point.
    Tween& bezierThrough(const std::vector<Point>& points);
    /// Any other number of the target. The functions are only called while the target lives.
    Tween& property(std::string name, Getter get, Setter set, double value);

    /// Quadratic ease-out unless set.
    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    /// Plays `times` more, or kForever; with `yoyo` every other play runs backwards.
    Tween& repeat(int times, bool yoyo = false);
    Tween& onStart(const Object* owner, Callback callback);
    Tween& onUpdate(const Object* owner, Callback callback);
    Tween& onComplete(const Object* owner, Callback callback);
    Tween& onReverseComplete(const Object* owner, Callback callback);

    /// Turns round: plays back to the start in the time that it has run.
    void reverse();
    /// Stops where it is, without calling back.
    void kill() { over_ = true; }
    /// Jumps to the end and calls back.
    void complete();
    bool active() const { return !over_ && target_; }

private:
    friend class Tweens;

    struct Track {
        std::string name;
        Getter get;
        Setter set;
        std::vector<double> points;  // the start value, any waypoints, the end value
        bool startKnown = false;
        bool through = false;

        double valueAt(double ratio) const;
    };

    Tween& nodeProperty(const char* name, double (Node::*get)() const, void (Node::*set)(double),
                        double value);
    Tween& path(const std::vector<Point>& points, bool through);
    void advance(double now);
    void start();
    void yieldTo(const Tween& newer);
    void show(double progress);
    void finish(double progress, const Callback& callback);
    double progressAt(double elapsed) const;
    double totalSeconds() const { return seconds_ * (repeats_ + 1); }

    Weak<Object> target_;
    double seconds_;
    bool fromValues_;
    double origin_;  // the clock's reading, in seconds, at which the elapsed time is 0
    Ease ease_ = ease::quadOut;
    int repeats_ = 0;
    bool yoyo_ = false;
    bool delayed_ = false;
    bool started_ = false;
    bool reversed_ = false;
    bool over_ = false;
    std::vector<Track> tracks_;
    Callback onStart_, onUpdate_, onComplete_, onReverseComplete_;
};

/// The running tweens.
class Tweens {
public:
    Tween& add(Object* target, double seconds, bool fromValues);
    /// Brings every tween up to the clock.
    void advance();
    /// The active tweens of a target, oldest first.
    std::vector<Ptr<Tween>> of(const Object* target) const;
    void killAll();

private:
    std::vector<Ptr<Tween>> tweens_;
};

/// A tween from the present values to those that are named. A null target gives one that does nothing.
Tween& tween(Object* target, double seconds);
inline Tween& tween(const Ptr<Object>& target, double seconds) {
    return tween(target.get(), seconds);
}
/// A tween from the values that are named, which apply at once, to the present ones.
Tween& tweenFrom(Object* target, double seconds);
inline Tween& tweenFrom(const Ptr<Object>& target, double seconds) {
    return tweenFrom(target.get(), seconds);
}
/// Ends a target's tweens, delayed ones too: where they are, or with `complete` at their end with their
/// callbacks.
void killTweensOf(const Object* target, bool complete = false);
inline void killTweensOf(const Ptr<Object>& target, bool complete = false) {
    killTweensOf(target.get(), complete);
}
bool isTweening(const Object* target);

}  // namespace rt
