#pragma once

#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace shop {

// PLACEHOLDER
/// The customer-service window.
class ServicePanel : public rt::Sprite {
public:
    static ServicePanel& getInstanse() { return rt::scoped<ServicePanel>(); }

    void initUI() {}
    void GC() {}
};

}  // namespace shop
