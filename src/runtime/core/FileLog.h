#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "runtime/core/Log.h"

namespace rt {

/// The debug log as a file of bounded size: a full one becomes NAME.old and a new one is begun.
class FileLog : public LogSink {
public:
    explicit FileLog(std::filesystem::path path, std::uintmax_t limit = 512 * 1024);

    void write(std::string_view line) override;

private:
    std::filesystem::path path_;
    std::uintmax_t limit_;
    std::uintmax_t size_ = 0;
    std::ofstream file_;
};

}  // namespace rt
