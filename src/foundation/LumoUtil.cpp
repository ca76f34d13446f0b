#include "foundation/LumoUtil.h"

#include "app/AssetsManager.h"
#include "foundation/UtilHelp.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace foundation {
namespace {

void releaseTextureOf(rt::Node* node) {
    const auto* image = dynamic_cast<rt::Image*>(node);
    if (image && image->texture()) image->texture()->dispose();
}

}  // namespace

void LumoUtil::clearDisObj(NodeRef node, bool releaseTextures) {
    if (!node) return;
    // Detach handlers may drop the last share of the node.
    const auto alive = node->pin();
    node->dispose();
    auto* container = dynamic_cast<rt::Container*>(node.get());
    if (!container) return releaseTextureOf(node);

    while (const auto child = container->getChildAt(0)) {
        if (releaseTextures) releaseTextureOf(child.get());
        container->removeChild(child, true);
        if (dynamic_cast<rt::Sprite*>(child.get())) clearDisObj(child);
    }
}

void LumoUtil::Clear(NodeRef node) {
    if (!node) return;
    if (dynamic_cast<rt::Container*>(node.get())) return clearDisObj(node);
    node->dispose();
    node->removeFromParent();
}

void LumoUtil::ClearArmature(const rt::Ptr<rt::Armature>& armature) {
    app::AssetsManager::getInstance().clearArmature(armature);
}

rt::Ptr<rt::Sprite> LumoUtil::getCenterSpr(NodeRef node) {
    auto holder = rt::make<rt::Sprite>();
    UtilHelp::centerXY(node);
    addChild(holder, node);
    return holder;
}

rt::Ptr<rt::Image> LumoUtil::getImage(rt::Bitmap&& bitmap) {
    return rt::make<rt::Image>(rt::Texture::fromBitmap(std::exchange(bitmap, {})));
}

}  // namespace foundation
