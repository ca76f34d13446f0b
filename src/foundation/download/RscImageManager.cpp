/*
 * Turns avatar addresses into textures and keeps them in a map by address. loadAvaIcon answers
 * from that map or passes the address to ResouceLoader, with the callback travelling in the
 * request record. The loader's event brings file and record back to onImageLoadComplete, which
 * decodes, stores and answers. Nothing is stored when decoding fails, so a later call asks for the
 * address again.
 */
#include "foundation/download/RscImageManager.h"

#include "foundation/ImageUtil.h"
#include "foundation/download/ResouceLoader.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PictureSize.h"
#include "runtime/display/Texture.h"
#include "runtime/net/UrlLoader.h"

namespace foundation {
namespace {

constexpr int kNarrowest = 70;

// Its type also marks a download as an avatar: the handler passes over finished images whose
// record is of another type.
struct AvatarRequest {
    RscImageManager::Callback callBack;
};

}  // namespace

RscImageManager& RscImageManager::getInstance() {
    return rt::scoped<RscImageManager>();
}

RscImageManager::RscImageManager() {
    ResouceLoader::getInstance().addEventListener(RscEvent::LOAD_IMG_COMPLETE, this,
                                                  &RscImageManager::onImageLoadComplete);
}

void RscImageManager::loadAvaIcon(const std::string& url, Callback callBack) {
    if (const auto texture = getAvaIcon(url)) {
        if (callBack) callBack(texture);
    } else if (rt::isWebAddress(url)) {
        ResouceLoader::getInstance().loadIMG(url, AvatarRequest{std::move(callBack)});
    } else if (!url.empty()) {
        // The address comes from a peer, and the loader would take anything else for a local file.
        rt::log("[RscImageManager] not a web address, not fetched: {}", rt::encodeUriComponent(url));
    }
}

rt::Ptr<rt::Texture> RscImageManager::getAvaIcon(const std::string& url) const {
    const auto found = avatars_.find(url);
    return found == avatars_.end() ? nullptr : found->second;
}

void RscImageManager::onImageLoadComplete(RscEvent& event) {
    const auto* request = std::any_cast<AvatarRequest>(&event.record);
    if (!event.params || !request) return;
    const std::string& url = event.params->name;
    // When one address finishes twice, the second request skips the decoding and gets the texture
    // stored by the first.
    if (!avatars_.contains(url)) {
        auto picture = rt::Bitmap::decode(event.params->rawContent);
        if (!picture) {
            const auto tooLarge = rt::tooLargeClaim(event.params->rawContent);
            return rt::log("[RscImageManager] {} {}", url, tooLarge.value_or("is not a picture"));
        }
        // Only the width is tested: a picture 69 wide is stretched to 74 by 74, one 70 wide keeps
        // its size.
        if (picture->width() < kNarrowest) {
            picture = Image::ZoomBitmapData(*picture, static_cast<int>(kAvatarRect.width),
                                            static_cast<int>(kAvatarRect.height));
        }
        avatars_[url] = rt::Texture::fromBitmap(std::move(*picture));
    }
    if (request->callBack) request->callBack(avatars_[url]);
}

}  // namespace foundation
