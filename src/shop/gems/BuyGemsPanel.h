#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

class SingleGemesPanel;

/// The gem shop: six packs for money. It is shown at once, and built anew for each opening.
class BuyGemsPanel : public toolkit::AUI {
public:
    static BuyGemsPanel& getInstance() { return rt::scoped<BuyGemsPanel>(); }

    /// `callBack` runs once, when the shop has closed.
    void initUI(rt::Callback callBack = {});
    void removeComplete() override;
    /// Releases the parts and ends the server's bonus rates.
    void GC();

private:
    void buy(SingleGemesPanel& cell);

    rt::Callback onClosed_;
};

}  // namespace shop
