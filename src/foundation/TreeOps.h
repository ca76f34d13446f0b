#pragma once

#include <functional>
#include <string>

#include "foundation/NodeRef.h"

namespace foundation {

/// The display-tree operations that `Util` and `LumoUtil` both offer. A null argument makes each do nothing.
struct TreeOps {
    /// Add a node unless it is a child of the container already; true when added.
    static bool addChild(ContainerRef container, NodeRef node);
    static bool addChildAt(ContainerRef container, NodeRef node, int index);
    /// Puts a node directly below the reference, unless the two are siblings already.
    static bool insertDisplayObjectAt(NodeRef node, NodeRef reference);

    /// True when the node was a child of the container.
    static bool removeChild(ContainerRef container, NodeRef node, bool dispose = false);
    static std::function<bool()> removeChildFunction(ContainerRef container, NodeRef node);

    /// -1 without a parent.
    static int getChildIndex(NodeRef node);
    static bool isChild(ContainerRef container, NodeRef node) {
        return container && node && node->parent() == container;
    }
    /// True for the root itself too.
    static bool isDescendants(NodeRef root, NodeRef node) { return root && node && root->contains(node); }

    /// Play or stop every movie clip in the subtree.
    static void playAllMoive(NodeRef node);
    static void stopAllMoive(NodeRef node);
    /// True when the node is an image.
    static bool SetBitmapSmoothing(NodeRef node, bool smoothing = true);

    using Describe = std::function<std::string(const rt::Node&)>;
    /// Writes one line per child to the debug log.
    static void TraceAllChild(ContainerRef container, bool recursive = false, const Describe& describe = {},
                              int depth = 0);
    static std::string TraceDisplayObject(const rt::Node& node);
    static std::string TraceMouseEnabledObject(const rt::Node& node);

protected:
    static bool removeChildren(ContainerRef container, bool dispose);
    static std::function<bool()> removeChildrenFunction(ContainerRef container, bool dispose);
};

}  // namespace foundation
