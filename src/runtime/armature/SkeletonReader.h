#pragma once

#include <string_view>

#include "runtime/armature/ArmatureData.h"

namespace rt {

class TextureAtlas;

/// The armatures of a skeleton text, with their pictures from `atlas`. Throws when the text is not sound.
std::vector<Ptr<const ArmatureData>> readSkeleton(std::string_view text, const TextureAtlas& atlas);

}  // namespace rt
