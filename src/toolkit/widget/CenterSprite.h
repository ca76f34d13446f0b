#pragma once

#include "runtime/display/Sprite.h"

namespace toolkit {

/// Holds one node centred on its own origin, so that it scales and turns about its middle. Takes no touches.
class CenterSprite : public rt::Sprite {
public:
    /// An offset other than 0 is the content's coordinate on that axis, in place of the centred one.
    explicit CenterSprite(rt::Ptr<rt::Node> content, double offsetX = 0, double offsetY = 0);
    /// Null for no content.
    static rt::Ptr<CenterSprite> filling(rt::Ptr<rt::Node> content, double offsetX = 0, double offsetY = 0);

    /// Centres the content again.
    void refresh();
    /// The content if it is a `T`.
    template <class T = rt::Container>
    T* content() const {
        return dynamic_cast<T*>(content_.get());
    }

private:
    // The content is the only child.
    using Sprite::add, Sprite::addChild, Sprite::addChildAt, Sprite::removeChild, Sprite::removeChildAt;

    rt::Ptr<rt::Node> content_;
};

}  // namespace toolkit
