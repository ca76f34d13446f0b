#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/tween/Ease.h"
#include "toolkit/tween/ITween.h"

namespace rt {
class Node;
class Tween;
}  // namespace rt

namespace toolkit {

/// The values at which something starts and ends.
struct ValueRange {
    double start = 0;
    double end = 0;
};

/// The tween scheduler. A team tween animates its items one after another, `interval` seconds apart, the
/// first at once. Nodes are held weakly, and a callback ends with its `owner`. Pushing no items or no node
/// does nothing and never calls back.
class EFTTween : public ITimer {
public:
    using Items = std::vector<rt::Ptr<rt::Node>>;

    static EFTTween& getInstance();

    /// Pops the items in; calls back when the last has arrived.
    void pushTeamScaleAppear(const Items& items, double interval = 0.1, const rt::Object* owner = nullptr,
                             rt::Callback callback = {}, double duration = 0.5);
    /// Moves the items along "x" or "y"; calls back at the first arrival after all have set out.
    void pushTeamMove(const Items& items, std::string_view axis, double to, double interval = 0.1,
                      const rt::Object* owner = nullptr, rt::Callback callback = {}, double duration = 0.5,
                      double blur = 0, rt::Ease ease = nullptr);
    /// As `pushTeamMove`, by an offset from where each item stands when it sets out.
    void pushTeamRelativeMove(const Items& items, std::string_view axis, double offset, double interval = 0.1,
                              const rt::Object* owner = nullptr, rt::Callback callback = {},
                              double duration = 0.5, double blur = 0, rt::Ease ease = nullptr);
    /// Fades the items linearly; calls back when all are done.
    void pushTeamAlpha(const Items& items, double from, double to, double interval = 0.1,
                       const rt::Object* owner = nullptr, rt::Callback callback = {}, double duration = 0.5);

    void pushBlurFilter(const rt::Ptr<rt::Node>& node, bool increase, const rt::Object* owner = nullptr,
                        rt::Callback callback = {}, double duration = 0.5, double maxPixels = 15);
    /// Blurs by lowering the resolution.
    void pushLumoBlurFilter(const rt::Ptr<rt::Node>& node, bool increase, const rt::Object* owner = nullptr,
                            rt::Callback callback = {}, double duration = 0.5, double resolution = 14);
    /// Each amount runs from -1 to 1.
    void pushColorMatrixFilter(const rt::Ptr<rt::Node>& node, ValueRange brightness = {},
                               ValueRange contrast = {}, ValueRange hue = {}, ValueRange saturation = {},
                               const rt::Object* owner = nullptr, rt::Callback callback = {},
                               double duration = 0.5);

    void onWorldTimerRunHandler(double seconds) override;

    // Shortcuts onto the runtime's tweens.
    static void KillTween(const rt::Object* target);
    static void itemScaleRollOver(rt::Node* target, double duration = 0.15, double scaleX = 1.1,
                                  double scaleY = 1.1);
    static void itemScaleRollOut(rt::Node* target, double duration = 0.15);
    /// Scales a node about its centre.
    static rt::Tween& ScaleWindow(rt::Node& target, double duration, double fromScale, double toScale);
    static rt::Tween& pushCentreShow(rt::Node& target, double duration = 0.4,
                                     const rt::Object* owner = nullptr, rt::Callback callback = {},
                                     double fromScale = 0.1);
    static rt::Tween& pushCentreHide(rt::Node& target, double duration = 0.4,
                                     const rt::Object* owner = nullptr, rt::Callback callback = {},
                                     double toScale = 0.5);

private:
    template <class Kind, class... Args>
    void push(Args&&... args);

    std::vector<rt::Ptr<ITween>> tweens_;
};

}  // namespace toolkit
