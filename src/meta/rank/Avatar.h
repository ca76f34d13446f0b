#pragma once

#include "runtime/display/Sprite.h"

namespace meta {

/// A player's portrait, 74 square about its origin: the default one for an empty address, else empty until
/// its download has arrived.
class Avatar : public rt::Sprite {
public:
    explicit Avatar(const std::string& url);

private:
    void showPicture(const rt::Ptr<rt::Node>& picture);
};

}  // namespace meta
