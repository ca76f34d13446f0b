#pragma once

#include "foundation/ListOps.h"
#include "foundation/TextOps.h"
#include "foundation/TreeOps.h"

namespace rt {
class Armature;
class Bitmap;
class Image;
class Sprite;
}  // namespace rt

namespace foundation {

/// Builds and tears down display trees. Disposing a node drops its listeners, so no clean-up names any.
struct LumoUtil : TreeOps, ListOps, TextOps {
    /// Disposing leaves the children's textures alone.
    static bool removeAllChild(ContainerRef container, bool dispose = true) {
        return removeChildren(container, dispose);
    }
    static std::function<bool()> removeAllChildFunction(ContainerRef container) {
        return removeChildrenFunction(container, true);
    }

    /// Disposes a node, empties it down through its sprites and releases the textures of the images that it
    /// meets. The node itself stays in its parent.
    static void clearDisObj(NodeRef node, bool releaseTextures = true);
    /// `clearDisObj` for a container; any other node leaves its parent, is disposed and keeps its texture.
    static void Clear(NodeRef node);
    /// Takes an armature off the tree and the animation clock, and releases it.
    static void ClearArmature(const rt::Ptr<rt::Armature>& armature);

    /// The nearest ancestor that is a `T`, or null. The node itself does not count.
    template <class T>
    static T* getRootParen(NodeRef node) {
        return node && node->parent() ? node->parent()->closest<T>() : nullptr;
    }

    /// A new sprite that holds the node centred on its origin, to scale or turn it about its middle.
    static rt::Ptr<rt::Sprite> getCenterSpr(NodeRef node);
    /// An image with a texture of its own, which uses the bitmap up.
    static rt::Ptr<rt::Image> getImage(rt::Bitmap&& bitmap);
};

}  // namespace foundation
