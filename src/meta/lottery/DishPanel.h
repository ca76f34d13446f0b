#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace meta {

// PLACEHOLDER
/// The lottery dish.
class DishPanel : public toolkit::AUI {
public:
    static DishPanel& getInstance() { return rt::scoped<DishPanel>(); }
    void setData() {}
    /// Whether a free spin is pending. The server sets it before the tables are loaded, so these three must
    /// not build the panel.
    static bool isFree() { return rt::scoped<FreeSpin>().pending; }
    static void setIsFree(bool free) { rt::scoped<FreeSpin>().pending = free; }
    static void setFreeNull() { setIsFree(false); }

private:
    struct FreeSpin {
        bool pending = false;
    };
};

}  // namespace meta
