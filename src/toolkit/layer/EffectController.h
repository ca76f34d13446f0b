#pragma once

#include <vector>

#include "app/IHeartBeat.h"
#include "runtime/display/Container.h"

namespace rt {
class MouseEvent;
}

namespace toolkit {

class DooberBase;

/// An effect that plays on the nodes that it is given.
class ICustomEffect {
public:
    virtual ~ICustomEffect() = default;

    virtual void add(const rt::Ptr<rt::Node>& node) = 0;
    virtual void remove(const rt::Ptr<rt::Node>& node) = 0;
    virtual void run(double seconds) = 0;
};

/// The two hops of a dropped reward, as offsets from where it dropped.
struct DropPosition {
    rt::Point first;
    rt::Point second;
};

/// Collects a reward that nobody has picked up.
struct TimeOutTask {
    static constexpr double MAX_WAITING_TIMES = 8;

    rt::Ptr<DooberBase> tempItem;
    std::function<void(const rt::Ptr<DooberBase>&)> callBack;
    double time = 0;
};

/// The groundwork of dropped rewards: where they land, where they fly to, and when they are collected.
class EffectController : public app::IHeartBeat {
public:
    static EffectController& getInstance();

    /// Runs the task's callback, which its owner has guarded, once the task has waited its time.
    void addTimeOutTask(TimeOutTask task) { tasks_.push_back(std::move(task)); }
    void onWorldTimerRunHandler(double seconds) override;

    static int getDropLength();
    /// The positions repeat after `getDropLength`.
    static DropPosition dropPosition(unsigned index);
    /// The counter to which a reward of kind 1 to 3 flies.
    static rt::Point flyToPoint(int kind);
    static void clearItem(rt::Node& item) { item.removeFromParent(); }

    void onMouseDownHandler(rt::MouseEvent&) {}
    void onMouseRollOverHandler(rt::MouseEvent&) {}
    void onMouseRollOutHandler(rt::MouseEvent&) {}
    void onMouseUpHandler(rt::MouseEvent&) {}

private:
    friend class EffectManager;

    /// Keeps the effect layer and the layer that effects are drawn in, and makes both untouchable.
    void setBack(rt::Container& back, rt::Container& effectContainer);

    rt::Weak<rt::Container> back_;
    rt::Weak<rt::Container> effectContainer_;
    std::vector<TimeOutTask> tasks_;
};

}  // namespace toolkit
