#pragma once

#include "toolkit/panel/AUI.h"

namespace level {

/// The welcome dialog.
class FristCompletePanel : public toolkit::AUI {
public:
    static FristCompletePanel& getInstance();
    FristCompletePanel();
};

}  // namespace level
