#pragma once

#include <functional>
#include <map>
#include <string>

#include "runtime/display/Sprite.h"

namespace foundation {

/// The base of the views of a running level: turns joining and leaving the stage into hooks.
class Window : public rt::Sprite {
public:
    /// Flags by name: "ShowEffect", "HideEffect", "BlurBackground".
    using Options = std::map<std::string, bool>;

    static constexpr double ShowAnmiationDuration = 0.4;
    static constexpr double HideAnmiationDuration = 0.2;

    explicit Window(Options vars = {});

    /// No hook runs after this.
    void DisposeWindows();

    /// Whether the view pops in at every attach.
    bool ShowEffect() const { return proPertyValue("ShowEffect"); }
    void setShowEffect(bool on) { setProPertyValue("ShowEffect", on); }
    /// Whether `CloseWindow` pops the view out.
    bool HideEffect() const { return proPertyValue("HideEffect"); }
    bool BlurBackground() const { return proPertyValue("BlurBackground"); }

    /// The per-frame tick, which the view's owner calls.
    virtual void onWorldTimerRunHandler(double /*seconds*/) {}

protected:
    /// At the first attach, before `onShow`.
    virtual void onInitWindow() {}
    /// At every attach.
    virtual void onShow() {}
    /// At every attach, after the pop-in if there is one.
    virtual void onShowEffectEnd() {}
    /// At every detach.
    virtual void onWindowClosed() {}

    /// Calls back after the pop-out, or at once without one. The view stays in its parent.
    void CloseWindow(rt::Callback onComplete = {});

    bool proPertyValue(const std::string& name) const;
    void setProPertyValue(const std::string& name, bool value) { vars_[name] = value; }

private:
    void onAddedToStage();
    void onRemovedFromStage() { onWindowClosed(); }

    Options vars_;
    bool init_ = false;
};

}  // namespace foundation
