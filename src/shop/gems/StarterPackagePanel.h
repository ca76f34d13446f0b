#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

/// The offer of the starter package, product "101", which has no pay code yet.
class StarterPackagePanel : public toolkit::AUI {
public:
    static StarterPackagePanel& getInstance() { return rt::scoped<StarterPackagePanel>(); }

    void initUI();
    void removeComplete() override;

private:
    void buy();
};

}  // namespace shop
