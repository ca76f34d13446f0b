#pragma once

#include "meta/topbar/CounterBar.h"

namespace meta {

/// The gem counter. Its plus button opens the gem shop.
class CashBar : public CounterBar {
public:
    CashBar();

    void update();
};

}  // namespace meta
