#pragma once

#include <memory>
#include <string>

#include "runtime/display/SystemText.h"

namespace rt {

/// The machine's fonts: measures and draws single lines. Without any font, lines are empty.
class Fonts {
public:
    Fonts();
    ~Fonts();

    int measure(const std::string& line, const TextFormat& format);
    int lineHeight(const TextFormat& format);
    Bitmap draw(const std::string& line, const TextFormat& format);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace rt
