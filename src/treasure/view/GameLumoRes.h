#pragma once

#include <string_view>

#include "runtime/core/Object.h"

namespace rt {
class Armature;
class Texture;
}  // namespace rt

namespace treasure {

/// Loads the pictures and animations of a level, and hands them out by name.
class GameLumoRes : public rt::Object {
public:
    static GameLumoRes& Instance();

    /// Loads what is missing and calls back shortly afterwards; at once when nothing is.
    void startLoadGameRes(rt::Callback setComplete);

    // Each of these gives null for a name that nothing provides.
    rt::Ptr<rt::Texture> getTexture(std::string_view name) const;
    rt::Ptr<rt::Armature> getArmature(std::string_view name) const;
    /// The explosion of a RealType; 0 asks for that of the blocks.
    rt::Ptr<rt::Armature> GetExploreEffect(int code) const;
    /// The animated block of a shown colour, or the travelling virus.
    rt::Ptr<rt::Armature> getBasicBlock(int number) const;
};

}  // namespace treasure
