#pragma once

#include <string_view>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {
class Armature;
}

namespace ftue {

struct FtueItem;
struct Pointer;

/// A step's speech bubble, with an OK button on an information step, and its moving finger and arrow.
class FtueDialogue : public rt::Sprite {
public:
    void setDialogue(const FtueItem& step);
    void clear();

private:
    void addBubble(const FtueItem& step);
    void addPointer(std::string_view armatureName, const Pointer& pointer);

    std::vector<rt::Ptr<rt::Armature>> pointers_;
};

}  // namespace ftue
