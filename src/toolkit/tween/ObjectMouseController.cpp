#include "toolkit/tween/ObjectMouseController.h"

#include "runtime/core/Scope.h"
#include "runtime/display/TouchEvent.h"
#include "toolkit/tween/CenterScale.h"

namespace toolkit {
namespace {

constexpr double kSwollen = 1.1;
constexpr double kSeconds = 0.15;

/// A registered node and how it stood. It lives in the node's own listener, and so never outlives the node.
struct ObjectMouseAttribute {
    rt::Node& node;
    CenterScale rest;

    void operator()(rt::TouchEvent& event) const {
        const rt::Touch* touch = event.getTouch(&node);
        if (!touch || touch->phase == rt::TouchPhase::Ended) {
            rest.run(node, kSeconds, kSwollen, 1);
        } else if (touch->phase == rt::TouchPhase::Hover && !hovering) {
            rest.run(node, kSeconds, 1, kSwollen);
        }
        hovering = touch && touch->phase == rt::TouchPhase::Hover;
    }

    /// A mouse reports every pixel of its way; swelling anew each time would make the button flicker.
    mutable bool hovering = false;
};

}  // namespace

ObjectMouseController& ObjectMouseController::getInstance() {
    return rt::scoped<ObjectMouseController>();
}

void ObjectMouseController::addObjControl(const rt::Weak<rt::Node>& node) {
    if (!node) return;
    const CenterScale rest{
        node->position(), {node->width(), node->height()}, {node->scaleX(), node->scaleY()}};
    node->addEventListener<rt::TouchEvent>(rt::TouchEvent::TOUCH, this,
                                           ObjectMouseAttribute{*node.get(), rest});
}

void ObjectMouseController::removeObjControl(const rt::Weak<rt::Node>& node) {
    if (node) node->removeEventListener(rt::TouchEvent::TOUCH, this);
}

}  // namespace toolkit
