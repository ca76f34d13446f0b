#pragma once

#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace shop {

/// The customer-service window. The alert layer shows it, outside the panel queue.
class ServicePanel : public rt::Sprite {
public:
    static ServicePanel& getInstanse() { return rt::scoped<ServicePanel>(); }

    void initUI();
    void GC() { removeChildren(true); }
};

}  // namespace shop
