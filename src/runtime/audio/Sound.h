#pragma once

#include <string_view>

#include "runtime/core/Files.h"

namespace rt {

/// A short effect. Every `play` is a playback of its own, so effects overlap.
class Sound {
public:
    explicit Sound(Path file) : file_(std::move(file)) {}

    /// The shipped effect "PACKAGE.NAME", which is the file res/PACKAGE/NAME.ogg.
    static Sound embedded(std::string_view qualifiedName);

    bool exists() const { return fileExists(file_); }
    void play() const;

private:
    Path file_;
};

}  // namespace rt
