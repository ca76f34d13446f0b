#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The introduction to flesh-eating flowers.
class CorpseFlowerPanel : public toolkit::AUI {
public:
    static CorpseFlowerPanel& getInstance() { return rt::scoped<CorpseFlowerPanel>(); }

    void initUI() {}
};

}  // namespace shop
