#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

/// Asks whether to leave the running level.
class QuitPanel : public toolkit::AUI {
public:
    static QuitPanel& getInstance() { return rt::scoped<QuitPanel>(); }

    QuitPanel();

    void setData();

    /// True from the confirmed quit until that level's result has been applied.
    bool quitType = false;

private:
    void quit();
};

}  // namespace shop
