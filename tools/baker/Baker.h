#pragma once

#include <filesystem>

namespace baker {

struct Folders {
    std::filesystem::path art;
    std::filesystem::path application;
    std::filesystem::path cache;
};

struct BakeReport {
    size_t picturesDrawn = 0;
    size_t filesWritten = 0;
};

/// Brings the baked files in the application folder up to date. Throws an error that names a faulty source.
BakeReport bake(const Folders& folders);

}  // namespace baker
