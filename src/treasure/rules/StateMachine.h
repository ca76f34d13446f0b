#pragma once

namespace treasure {

/// Runs one member function of its owner on every tick, and tells it how many frames it has been current.
template <class Owner>
class StateMachine {
public:
    using Step = void (Owner::*)(int frame);

    explicit StateMachine(Owner& owner) : owner_(owner) {}

    Step Func() const { return step_; }
    /// Makes `step` current and runs its frame 0 at once. A step set during a tick next sees frame 2,
    /// since that tick still counts; the lengths of all waits rest on this.
    void setFunc(Step step) {
        step_ = step;
        frame_ = -1;
        if (!step) return;
        (owner_.*step)(0);
        frame_ = 1;
    }

    void setPause(bool paused) {
        paused_ = paused;
        frame_ = -1;
    }

    void onUpdate() {
        if (paused_ || !step_) return;
        (owner_.*step_)(frame_);
        ++frame_;
    }

private:
    Owner& owner_;
    Step step_ = nullptr;
    int frame_ = -1;
    bool paused_ = true;
};

}  // namespace treasure
