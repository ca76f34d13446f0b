/*
 * Builds each effect from the embedded sound "sound." plus its name; a missing one is reported but
 * still returned.
 */
#include "app/sound/SoundFactory.h"

#include "runtime/audio/Sound.h"
#include "runtime/core/Log.h"

namespace app {

rt::Ptr<rt::Sound> SoundFactory::getSound(std::string_view name) {
    auto sound = rt::make<rt::Sound>(rt::Sound::embedded("sound." + std::string(name)));
    if (!sound->exists()) rt::reportMissing("sound", name);
    return sound;
}

}  // namespace app
