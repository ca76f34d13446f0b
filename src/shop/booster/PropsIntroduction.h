#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

/// Introduces the six boosters, in a list that scrolls.
class PropsIntroduction : public toolkit::AUI {
public:
    static PropsIntroduction& getInstance() { return rt::scoped<PropsIntroduction>(); }

    void initUI();
    double height() const override;
    void removeComplete() override;
};

}  // namespace shop
