#pragma once

#include "toolkit/factory/ISound.h"

namespace app {

/// Hands out the shipped sound effects.
class SoundFactory : public toolkit::ISound {
public:
    rt::Ptr<rt::Sound> getSound(std::string_view name) override;
};

}  // namespace app
