#include "foundation/Tween.h"

#include <cmath>
#include <numbers>

#include "runtime/display/Stage.h"

namespace foundation {
namespace {

using rt::Point;

constexpr double kFlightSwing = 50;
constexpr Point kDropLanding{-10, -10};
constexpr Point kDropPeak{20, -100};  // from the target's x and the start's y

double elasticOut(double t, double amplitude, double period) {
    if (t <= 0 || t >= 1) return t;
    // A spring cannot start from rest with an amplitude below the whole way.
    amplitude = std::max(amplitude, 1.0);
    const double phase = t * 2 * std::numbers::pi / period - std::asin(1 / amplitude);
    return 1 + amplitude * std::exp2(-10 * t) * std::sin(phase);
}

double springOut(double t) {
    return elasticOut(t, 1.15, 0.4);
}
double windUp(double t) {
    return 1 - elasticOut(1 - t, 0.5, 0.6);
}

rt::Tween& start(NodeRef node, double seconds, rt::Callback done) {
    return rt::tween(node.get(), seconds).onComplete(node, std::move(done));
}

double secondsOf(int millis) {
    return millis / 1000.0;
}

/// Where the node must stand to keep its centre when its present size is multiplied by `scale`.
Point centredAt(NodeRef node, double scale) {
    return node->position() + Point{node->width(), node->height()} * ((1 - scale) / 2);
}

Point acrossStage(NodeRef node) {
    return {node->width() + rt::stage().stageWidth(), node->height() + rt::stage().stageHeight()};
}

std::vector<Point> flightPath(NodeRef node, Point to, const std::vector<Point>& detours = {}) {
    const rt::Rect own = node->getBounds(node);
    const Point end = to - Point{own.x, own.y};
    std::vector<Point> path{
        {node->x() + (end.x > node->x() ? -kFlightSwing : kFlightSwing), (node->y() + end.y) / 2}};
    path.insert(path.end(), detours.begin(), detours.end());
    path.push_back(end);
    return path;
}

rt::Tween& flyTurning(NodeRef node, Point to, const std::vector<Point>& detours, int millis,
                      rt::Callback done) {
    const auto faceAhead = [node, last = node->position()]() mutable {
        const Point step = node->position() - std::exchange(last, node->position());
        if (step != Point{}) node->setRotation(std::atan2(step.y, step.x));
    };
    return start(node, secondsOf(millis), std::move(done))
        .bezier(flightPath(node, to, detours))
        .onUpdate(node, faceAhead);
}

}  // namespace

rt::Tween& Tween::ShowWindow(NodeRef node, double seconds, rt::Callback done, double startScale) {
    node->setAlpha(0);
    return ScaleWindow(node, seconds, startScale, 1)
        .alpha(1)
        .ease(rt::ease::backOut)
        .onComplete(node, std::move(done));
}

rt::Tween& Tween::HideWindow(NodeRef node, double seconds, rt::Callback done, double endScale) {
    KillTween(node);
    return start(node, seconds, std::move(done)).position(centredAt(node, endScale)).scale(endScale).alpha(0);
}

rt::Tween& Tween::ScaleWindow(NodeRef node, double seconds, double startScale, double endScale) {
    const Point end = centredAt(node, endScale);
    node->setPosition(centredAt(node, startScale));
    node->setScale(startScale);
    KillTween(node);
    return start(node, seconds, {}).position(end).scale(endScale);
}

rt::Tween& Tween::ScaleWindowX(NodeRef node, double seconds, double startScale, double endScale) {
    const double endX = centredAt(node, endScale).x;
    node->setX(centredAt(node, startScale).x);
    node->setScaleX(startScale);
    KillTween(node);
    return start(node, seconds, {}).x(endX).scale(endScale);
}

void Tween::KillTween(NodeRef node, const std::vector<std::string>& properties) {
    if (properties.empty()) return rt::killTweensOf(node.get());
    // The newest tween of a property takes it from the others, and this one does nothing with it.
    rt::Tween& idle = rt::tween(node.get(), 0);
    for (const std::string& name : properties)
        idle.property(
            name, [] { return 0.0; }, [](double) {}, 0);
}

rt::Tween& Tween::RightJump(NodeRef node, double seconds, rt::Callback done, double dx, double dy) {
    start(node, seconds, std::move(done)).x(node->x() + dx);
    return start(node, seconds / 2, {}).y(node->y() - dy).ease(rt::ease::circOut).repeat(1, true);
}

rt::Tween& Tween::FadeIn(NodeRef node, double seconds, rt::Callback done) {
    return start(node, seconds, std::move(done)).alpha(1);
}

rt::Tween& Tween::FadeOut(NodeRef node, double seconds, rt::Callback done) {
    return start(node, seconds, std::move(done)).alpha(0);
}

rt::Tween& Tween::inflate(NodeRef node, int millis, rt::Callback done) {
    const Point centre = centredAt(node, 0);
    return rt::tweenFrom(node.get(), secondsOf(millis))
        .position(centre)
        .scale(0)
        .ease(springOut)
        .onComplete(node, std::move(done));
}

rt::Tween& Tween::shrink(NodeRef node, int millis, rt::Callback done) {
    return start(node, secondsOf(millis), std::move(done))
        .position(centredAt(node, 0))
        .scale(0)
        .ease(springOut);
}

rt::Tween& Tween::slideFrom(NodeRef node, std::optional<Point> offset, int millis, rt::Callback done) {
    node->setVisible(true);
    return rt::tweenFrom(node.get(), secondsOf(millis))
        .position(node->position() - (offset ? *offset : acrossStage(node)))
        .onComplete(node, std::move(done));
}

rt::Tween& Tween::slideTo(NodeRef node, std::optional<Point> offset, int millis, rt::Callback done) {
    const auto hide = [node, done = std::move(done)] {
        node->setVisible(false);
        if (done) done();
    };
    return start(node, secondsOf(millis), hide)
        .position(node->position() + (offset ? *offset : acrossStage(node)))
        .ease(windUp);
}

rt::Tween& Tween::flyToPoint(NodeRef node, Point to, int millis, rt::Callback done) {
    return start(node, secondsOf(millis), std::move(done)).bezier(flightPath(node, to));
}

rt::Tween& Tween::flyToObject(NodeRef node, NodeRef target, int millis, rt::Callback done) {
    return flyToPoint(node, target->localToGlobal(target->position()), millis, std::move(done));
}

rt::Tween& Tween::flyToPointTest1(NodeRef node, Point to, int millis, rt::Callback done) {
    std::vector<Point> detours{{43, 16}, {30, 40}, {15, 14}, {29, 10}, {12, 30}, {13, 25}};
    for (Point& point : detours) point = point + node->position();
    return flyTurning(node, to, detours, millis, std::move(done));
}

rt::Tween& Tween::flyToPointTest2(NodeRef node, Point to, int millis, rt::Callback done) {
    return flyTurning(node, to, {{313, 377}, {98, 326}, {294, 239}, {152, 367}}, millis, std::move(done));
}

rt::Tween& Tween::flyToPointTest3(NodeRef node, Point to, int millis, rt::Callback done) {
    return flyTurning(node, to, {{260, 230}, {120, 360}}, millis, std::move(done));
}

rt::Tween& Tween::dropToPoint(NodeRef node, Point to, int millis, rt::Callback done) {
    return start(node, secondsOf(millis), std::move(done))
        .bezierThrough({Point{to.x, node->y()} + kDropPeak, to + kDropLanding})
        .ease(rt::ease::sineOut);
}

}  // namespace foundation
