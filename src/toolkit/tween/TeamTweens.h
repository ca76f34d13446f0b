#pragma once

#include <vector>

#include "runtime/display/Node.h"
#include "runtime/tween/Ease.h"
#include "toolkit/tween/ITween.h"

namespace toolkit {

/// What every team tween is given.
struct Team {
    const std::vector<rt::Ptr<rt::Node>>& items;
    double interval;
    double duration;
    rt::Callback callback;
};

/// Starts its items one after another, at most one a frame. An absent or dead item only takes its turn.
class TeamTween : public ITween, public rt::Object {
public:
    explicit TeamTween(Team team);

    /// Starts the first item.
    void begin() { onWorldTimerRunHandler(interval_); }
    void onWorldTimerRunHandler(double seconds) override;
    bool isdead() const override { return allStarted(); }

protected:
    virtual void startItem(rt::Node& item) = 0;
    /// The last item's turn has come, and it is not there to carry the callback.
    virtual void skipLastItem();

    bool allStarted() const { return next_ == items_.size(); }
    /// Runs the callback, the first time only.
    void callBack();

    const double duration_;

private:
    std::vector<rt::Weak<rt::Node>> items_;
    std::size_t next_ = 0;
    double interval_;
    double elapsed_ = 0;
    rt::Callback callback_;
};

/// Pops each item in from a dot.
class ScaleTween : public TeamTween {
public:
    explicit ScaleTween(const Team& team);

private:
    void startItem(rt::Node& item) override;
};

struct Move {
    bool alongX;
    double value;
    double blur;
    rt::Ease ease;  ///< null for the strong in-out
};

/// Moves each item to one coordinate. Only items of the native stage are blurred on their way.
class MoveTween : public TeamTween {
public:
    MoveTween(const Team& team, const Move& move) : TeamTween(team), move_(move) {}

protected:
    virtual double endValue(const rt::Node&) const { return move_.value; }
    /// Whether the move takes over the item's filter.
    virtual bool filters(const rt::Node& item) const;

    const Move move_;

private:
    void startItem(rt::Node& item) override;
};

/// Moves each item by an offset, blurring it on either stage.
class RelativeMoveTween : public MoveTween {
public:
    using MoveTween::MoveTween;

private:
    double endValue(const rt::Node& item) const override {
        return (move_.alongX ? item.x() : item.y()) + move_.value;
    }
    bool filters(const rt::Node&) const override { return true; }
};

/// Fades one node linearly.
class SingleAlphaTween : public ITween {
public:
    SingleAlphaTween(rt::Node& node, double from, double to, double duration)
        : node_(&node), from_(from), to_(to), duration_(duration) {}

    void onWorldTimerRunHandler(double seconds) override;
    bool isdead() const override { return !node_; }

private:
    rt::Weak<rt::Node> node_;
    double from_;
    double to_;
    double duration_;
    double elapsed_ = 0;
};

/// Fades each item. A fade is advanced by the very tick that starts it.
class AlphaTween : public TeamTween {
public:
    AlphaTween(const Team& team, double from, double to);

    void onWorldTimerRunHandler(double seconds) override;
    bool isdead() const override { return allStarted() && fades_.empty(); }

private:
    void startItem(rt::Node& item) override { fades_.emplace_back(item, from_, to_, duration_); }
    void skipLastItem() override {}

    double from_;
    double to_;
    std::vector<SingleAlphaTween> fades_;
};

}  // namespace toolkit
