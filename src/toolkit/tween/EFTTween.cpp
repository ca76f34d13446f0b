/*
 * Runs two kinds of animation. The push functions for teams and filters build an ITween, begin it
 * and keep it in `tweens_`, where onWorldTimerRunHandler advances it until it reports itself dead.
 * The item, window and centre functions hand their work to rt::tween and leave that list alone.
 * Those that return a tween let the caller chain further settings onto it.
 */
#include "toolkit/tween/EFTTween.h"

#include "runtime/core/Scope.h"
#include "runtime/tween/Tween.h"
#include "toolkit/tween/CenterScale.h"
#include "toolkit/tween/FilterTweens.h"
#include "toolkit/tween/TeamTweens.h"

namespace toolkit {
namespace {

bool isAxis(std::string_view name) {
    return name == "x" || name == "y";
}

}  // namespace

EFTTween& EFTTween::getInstance() {
    return rt::scoped<EFTTween>();
}

template <class Kind, class... Args>
void EFTTween::push(Args&&... args) {
    const auto tween = rt::make<Kind>(std::forward<Args>(args)...);
    tween->begin();
    tweens_.push_back(tween);
}

void EFTTween::pushTeamScaleAppear(const Items& items, double interval, const rt::Object* owner,
                                   rt::Callback callback, double duration) {
    // With no items nothing is queued and `callback` does not run, so a caller must not wait for
    // it.
    if (items.empty()) return;
    push<ScaleTween>(Team{items, interval, duration, rt::guard(owner, std::move(callback))});
}

void EFTTween::pushTeamMove(const Items& items, std::string_view axis, double to, double interval,
                            const rt::Object* owner, rt::Callback callback, double duration, double blur,
                            rt::Ease ease) {
    // Axis names are matched exactly: "X" drops the whole move, callback included.
    if (items.empty() || !isAxis(axis)) return;
    push<MoveTween>(Team{items, interval, duration, rt::guard(owner, std::move(callback))},
                    Move{axis == "x", to, blur, ease});
}

void EFTTween::pushTeamRelativeMove(const Items& items, std::string_view axis, double offset, double interval,
                                    const rt::Object* owner, rt::Callback callback, double duration,
                                    double blur, rt::Ease ease) {
    if (items.empty() || !isAxis(axis)) return;
    push<RelativeMoveTween>(Team{items, interval, duration, rt::guard(owner, std::move(callback))},
                            Move{axis == "x", offset, blur, ease});
}

void EFTTween::pushTeamAlpha(const Items& items, double from, double to, double interval,
                             const rt::Object* owner, rt::Callback callback, double duration) {
    if (items.empty()) return;
    push<AlphaTween>(Team{items, interval, duration, rt::guard(owner, std::move(callback))}, from, to);
}

void EFTTween::pushBlurFilter(const rt::Ptr<rt::Node>& node, bool increase, const rt::Object* owner,
                              rt::Callback callback, double duration, double maxPixels) {
    if (!node) return;
    push<BlurFilterTween>(node, duration, rt::guard(owner, std::move(callback)), increase, maxPixels);
}

void EFTTween::pushLumoBlurFilter(const rt::Ptr<rt::Node>& node, bool increase, const rt::Object* owner,
                                  rt::Callback callback, double duration, double resolution) {
    if (!node) return;
    push<LumoBlurFilterTween>(node, duration, rt::guard(owner, std::move(callback)), increase, resolution);
}

void EFTTween::pushColorMatrixFilter(const rt::Ptr<rt::Node>& node, ValueRange brightness,
                                     ValueRange contrast, ValueRange hue, ValueRange saturation,
                                     const rt::Object* owner, rt::Callback callback, double duration) {
    if (!node) return;
    // The four ranges are regrouped into a starting and a final adjustment, with the fields in the
    // order brightness, contrast, hue, saturation.
    push<ColorMatrixFilterTween>(
        node, duration, rt::guard(owner, std::move(callback)),
        ColorAdjustment{brightness.start, contrast.start, hue.start, saturation.start},
        ColorAdjustment{brightness.end, contrast.end, hue.end, saturation.end});
}

void EFTTween::onWorldTimerRunHandler(double seconds) {
    // Backwards and by index: what a callback pushes lands behind the walk and waits for the next frame.
    for (auto index = std::ssize(tweens_) - 1; index >= 0; --index) {
        // Held by a copy, since a push from a callback can move the vector's storage and would
        // leave a reference dangling.
        const rt::Ptr<ITween> tween = tweens_[index];
        tween->onWorldTimerRunHandler(seconds);
        // Erasing shifts the tweens behind `index`, which are already done or newly pushed, so
        // none still to be visited is skipped.
        if (tween->isdead()) tweens_.erase(tweens_.begin() + index);
    }
}

void EFTTween::KillTween(const rt::Object* target) {
    rt::killTweensOf(target);
}

void EFTTween::itemScaleRollOver(rt::Node* target, double duration, double scaleX, double scaleY) {
    // Scales about the node's own origin without moving it, unlike ScaleWindow, which holds the
    // centre still.
    if (target) rt::tween(target, duration).scaleX(scaleX).scaleY(scaleY);
}

void EFTTween::itemScaleRollOut(rt::Node* target, double duration) {
    // Returns to a scale of 1, whatever the scale was before the roll over.
    itemScaleRollOver(target, duration, 1, 1);
}

rt::Tween& EFTTween::ScaleWindow(rt::Node& target, double duration, double fromScale, double toScale) {
    // The present position and size are taken as the resting ones, so the node should not be in
    // mid-tween at this call. For a node 200 wide at x 100, a `fromScale` of 0.5 starts it at x
    // 150.
    const CenterScale rest{target.position(), {target.width(), target.height()}};
    return rest.run(target, duration, fromScale, toScale);
}

rt::Tween& EFTTween::pushCentreShow(rt::Node& target, double duration, const rt::Object* owner,
                                    rt::Callback callback, double fromScale) {
    // Alpha starts at 0 for the fade in; when growing, backOut carries the scale a little past 1
    // before it settles.
    target.setAlpha(0);
    return ScaleWindow(target, duration, fromScale, 1)
        .alpha(1)
        .ease(rt::ease::backOut)
        .onComplete(owner, std::move(callback));
}

rt::Tween& EFTTween::pushCentreHide(rt::Node& target, double duration, const rt::Object* owner,
                                    rt::Callback callback, double toScale) {
    // Uses runTo rather than run, so the node leaves from where it stands without a jump. It ends
    // transparent, moved and at `toScale`, and keeps that state afterwards.
    const CenterScale rest{target.position(), {target.width(), target.height()}};
    return rest.runTo(target, duration, toScale).alpha(0).onComplete(owner, std::move(callback));
}

}  // namespace toolkit
