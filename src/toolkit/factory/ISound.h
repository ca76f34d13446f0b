#pragma once

#include <string_view>

#include "runtime/core/Object.h"

namespace rt {
class Sound;
}

namespace toolkit {

/// Shipped sound effects by name.
class ISound {
public:
    virtual ~ISound() = default;

    virtual rt::Ptr<rt::Sound> getSound(std::string_view name) = 0;
};

}  // namespace toolkit
