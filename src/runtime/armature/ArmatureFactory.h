#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {

class Armature;
class TextureAtlas;
struct ArmatureData;

/// Holds packages of armatures by name; content/art/README.md tells how they are made.
class ArmatureFactory {
public:
    /// Takes in the bytes of a package file, in place of any package of that name. Damaged bytes are logged
    /// and change nothing, and the result is false.
    bool parse(const std::string& name, std::string_view bytes);
    /// The same from a package's three pieces.
    bool parse(const std::string& name, std::string_view skeleton, std::string_view frameList,
               std::string image);
    /// Forgets a package and disposes its atlas. Armatures built from it go on working.
    void remove(std::string_view name);
    bool hasPackage(std::string_view name) const { return packages_.contains(name); }
    /// Null for an unknown package.
    Ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    std::vector<std::string> armatureNames(std::string_view package) const;

    bool hasArmature(std::string_view name) const { return find(name) != nullptr; }
    /// A new armature in its rest pose, on no clock. Null, and reported as missing, when no package has it.
    Ptr<Armature> buildArmature(std::string_view name) const;

private:
    struct Package {
        Ptr<TextureAtlas> atlas;
        std::vector<Ptr<const ArmatureData>> armatures;
    };

    Ptr<const ArmatureData> find(std::string_view armature) const;

    std::map<std::string, Package, std::less<>> packages_;
};

}  // namespace rt
