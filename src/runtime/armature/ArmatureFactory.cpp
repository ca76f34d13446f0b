/*
 * Reads armature packages and builds armatures from them by name. The bytes of a package are split
 * into skeleton, frame list and image, from which the atlas is made first, since the skeleton
 * reader needs it. A package is stored once all of it has been read. Armatures share the data of
 * their package through a counted pointer, so the data outlives the package's removal.
 */
#include "runtime/armature/ArmatureFactory.h"

#include <stdexcept>

#include "runtime/armature/Armature.h"
#include "runtime/armature/SkeletonReader.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextureAtlas.h"

namespace rt {
namespace {

constexpr std::string_view kMagic = "QMAR";
constexpr size_t kLengthBytes = 4;

/// Takes a length, low byte first, and that many bytes off the front.
std::optional<std::string_view> takePiece(std::string_view& bytes) {
    // On failure the front stays in place, and this check also keeps the subtraction below from
    // wrapping round.
    if (bytes.size() < kLengthBytes) return std::nullopt;
    size_t length = 0;
    // Runs from the last byte to the first: 05 01 00 00 gives 0x105, or 261.
    for (size_t i = kLengthBytes; i-- > 0;) length = length << 8 | static_cast<unsigned char>(bytes[i]);
    // Compares with what is left instead of adding to the length, which cannot overflow.
    if (length > bytes.size() - kLengthBytes) return std::nullopt;
    const std::string_view piece = bytes.substr(kLengthBytes, length);
    bytes.remove_prefix(kLengthBytes + length);
    return piece;
}

// Returns false so that a parser can log and fail in one statement.
bool refuse(std::string_view name, std::string_view reason) {
    log("The armature package {} is damaged: {}", name, reason);
    return false;
}

}  // namespace

bool ArmatureFactory::parse(const std::string& name, std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) return refuse(name, "it is no package");
    bytes.remove_prefix(kMagic.size());
    // The pieces have no tags, so the order of these three calls is the file format. The results
    // are views into the caller's bytes.
    const auto skeleton = takePiece(bytes);
    const auto frameList = takePiece(bytes);
    const auto image = takePiece(bytes);
    if (!skeleton || !frameList || !image) return refuse(name, "it is cut short");
    return parse(name, *skeleton, *frameList, std::string(*image));
}

bool ArmatureFactory::parse(const std::string& name, std::string_view skeleton, std::string_view frameList,
                            std::string image) {
    // Everything is built in a local package, so a failure at any step leaves an earlier package
    // of that name as it was.
    Package package{TextureAtlas::fromXml(Texture::fromBytes(std::move(image)), frameList)};
    if (!package.atlas) return refuse(name, "its atlas cannot be read");
    // The reader reports damage by throwing; it becomes a logged refusal here and does not reach
    // the caller.
    try {
        package.armatures = readSkeleton(skeleton, *package.atlas);
    } catch (const std::exception& error) {
        return refuse(name, error.what());
    }
    packages_[name] = std::move(package);
    return true;
}

void ArmatureFactory::remove(std::string_view name) {
    const auto found = packages_.find(name);
    if (found == packages_.end()) return;
    // Disposed explicitly because others may still hold the atlas from getTextureAtlas, and
    // dropping this reference alone would not end it.
    found->second.atlas->dispose();
    packages_.erase(found);
}

Ptr<TextureAtlas> ArmatureFactory::getTextureAtlas(std::string_view name) const {
    const auto found = packages_.find(name);
    return found == packages_.end() ? nullptr : found->second.atlas;
}

std::vector<std::string> ArmatureFactory::armatureNames(std::string_view package) const {
    std::vector<std::string> names;
    if (const auto found = packages_.find(package); found != packages_.end()) {
        for (const auto& data : found->second.armatures) names.push_back(data->name);
    }
    return names;
}

// Packages are searched in the order of their names, so if "a" and "b" both have the armature, the
// one from "a" is found.
Ptr<const ArmatureData> ArmatureFactory::find(std::string_view armature) const {
    for (const auto& [name, package] : packages_) {
        for (const auto& data : package.armatures) {
            if (data->name == armature) return data;
        }
    }
    return nullptr;
}

Ptr<Armature> ArmatureFactory::buildArmature(std::string_view name) const {
    if (auto data = find(name)) return make<Armature>(std::move(data));
    reportMissing("armature", name);
    return nullptr;
}

}  // namespace rt
