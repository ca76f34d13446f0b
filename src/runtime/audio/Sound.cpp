/*
 * Maps dotted effect names to files, "ui.click" to res/ui/click.ogg in the application folder, and
 * passes each playback to the output.
 */
#include "runtime/audio/Sound.h"

#include <algorithm>

#include "runtime/audio/AudioOutput.h"
#include "runtime/core/Scope.h"

namespace rt {

Sound Sound::embedded(std::string_view qualifiedName) {
    std::string relative(qualifiedName);
    std::ranges::replace(relative, '.', '/');
    return Sound(applicationPath("res/" + relative + ".ogg"));
}

void Sound::play() const {
    service<AudioOutput>().playEffect(file_);
}

}  // namespace rt
