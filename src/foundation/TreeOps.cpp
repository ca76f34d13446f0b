#include "foundation/TreeOps.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"

namespace foundation {
namespace {

constexpr int kDeepestIndent = 48;

void forEachClip(rt::Node* node, void (rt::MovieClip::*action)()) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(node)) (clip->*action)();
    if (auto* container = dynamic_cast<rt::Container*>(node)) {
        for (const auto& child : container->children()) forEachClip(child.get(), action);
    }
}

std::string kindOf(const rt::Node& node) {
    if (dynamic_cast<const rt::Container*>(&node)) return "Container";
    if (dynamic_cast<const rt::Image*>(&node)) return "Image";
    return dynamic_cast<const rt::Quad*>(&node) ? "Quad" : "Node";
}

}  // namespace

bool TreeOps::addChild(ContainerRef container, NodeRef node) {
    return container && addChildAt(container, node, container->numChildren());
}

bool TreeOps::addChildAt(ContainerRef container, NodeRef node, int index) {
    if (!container || !node || isChild(container, node)) return false;
    container->addChildAt(rt::share(node.get()), index);
    return true;
}

bool TreeOps::insertDisplayObjectAt(NodeRef node, NodeRef reference) {
    return reference && addChildAt(reference->parent(), node, getChildIndex(reference));
}

bool TreeOps::removeChild(ContainerRef container, NodeRef node, bool dispose) {
    if (!isChild(container, node)) return false;
    container->removeChild(node.get(), dispose);
    return true;
}

std::function<bool()> TreeOps::removeChildFunction(ContainerRef container, NodeRef node) {
    return [container = rt::Weak(container.get()), node = rt::Weak(node.get())] {
        return removeChild(container.get(), node.get());
    };
}

bool TreeOps::removeChildren(ContainerRef container, bool dispose) {
    if (!container) return false;
    container->removeChildren(dispose);
    return true;
}

std::function<bool()> TreeOps::removeChildrenFunction(ContainerRef container, bool dispose) {
    return
        [container = rt::Weak(container.get()), dispose] { return removeChildren(container.get(), dispose); };
}

int TreeOps::getChildIndex(NodeRef node) {
    return node && node->parent() ? node->parent()->getChildIndex(node) : -1;
}

void TreeOps::playAllMoive(NodeRef node) {
    forEachClip(node, &rt::MovieClip::play);
}

void TreeOps::stopAllMoive(NodeRef node) {
    forEachClip(node, &rt::MovieClip::stop);
}

bool TreeOps::SetBitmapSmoothing(NodeRef node, bool smoothing) {
    auto* image = dynamic_cast<rt::Image*>(node.get());
    if (image) image->setSmoothing(smoothing);
    return image != nullptr;
}

void TreeOps::TraceAllChild(ContainerRef container, bool recursive, const Describe& describe, int depth) {
    if (!container) return;
    const std::string indent(std::clamp(depth, 0, kDeepestIndent), '\t');
    for (const auto& child : container->children()) {
        rt::log("{}Type = {} , {}", indent, kindOf(*child), describe ? describe(*child) : "");
        if (recursive) TraceAllChild(dynamic_cast<rt::Container*>(child.get()), true, describe, depth + 1);
    }
}

std::string TreeOps::TraceDisplayObject(const rt::Node& node) {
    return fmt::format("{} , Name = {} , x = {} , y = {} , Width = {} , Height = {} ", kindOf(node),
                       node.name(), node.x(), node.y(), node.width(), node.height());
}

std::string TreeOps::TraceMouseEnabledObject(const rt::Node& node) {
    return fmt::format("mouseEnabled = {}", node.touchable());
}

}  // namespace foundation
