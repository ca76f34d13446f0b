#pragma once

#include <functional>
#include <string>
#include <vector>

#include "baker/Packer.h"
#include "baker/Picture.h"
#include "baker/Pixels.h"

namespace baker {

/// Pictures laid out on one image, with the named frames that its frame list gives.
struct Sheet {
    struct Placed {
        Picture picture;
        Box box;
    };
    struct Frame {
        std::string name;
        Box box;
    };

    /// Packs the pictures, a frame to each. Equal pictures share their pixels.
    static Sheet of(const std::vector<Picture>& pictures);

    std::string frameList() const;
    Pixels compose(const std::function<Pixels(const Picture&)>& pixelsOf) const;

    Box size;
    std::vector<Placed> placed;
    std::vector<Frame> frames;
};

}  // namespace baker
