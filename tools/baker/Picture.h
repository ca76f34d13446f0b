#pragma once

#include <string>

namespace baker {

/// A picture that is ready to be drawn.
struct Picture {
    std::string name;
    std::string source;  ///< The file that it comes from, for messages.
    int width = 0;
    int height = 0;
    std::string svg;  ///< A document that refers to nothing outside itself; its hash names the cached pixels.
    double pivotX = 0;  ///< The point that sits on an armature's bone.
    double pivotY = 0;
};

}  // namespace baker
