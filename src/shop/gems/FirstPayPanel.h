#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The offer of a one-time pack.
class FirstPayPanel : public toolkit::AUI {
public:
    static FirstPayPanel& getInstanse() { return rt::scoped<FirstPayPanel>(); }

    static void setAddLIFE_SHOW(bool /*shown*/) {}
    void closePanel() { removeFromShowList(); }
    void GC() {}
    static void setPayCodeId(int /*packId*/) {}
    void setData() {}
    static bool MAXLV_SHOW() { return getInstanse().offeredAtLevel_; }
    static void setMAXLV_SHOW(bool shown) { getInstanse().offeredAtLevel_ = shown; }

private:
    bool offeredAtLevel_ = false;
};

}  // namespace shop
