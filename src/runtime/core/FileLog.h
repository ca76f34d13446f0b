#pragma once

#include <cstdint>
#include <filesystem>

#include "runtime/core/Log.h"

namespace rt {

/// The debug log as a file of bounded size: a full one becomes NAME.old and a new one is begun. Anything
/// but a regular file at NAME is set aside first, since a FIFO there would block the game.
class FileLog : public LogSink {
public:
    explicit FileLog(std::filesystem::path path, std::uintmax_t limit = 512 * 1024);
    ~FileLog() override;
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;

    void write(std::string_view line) override;

private:
    /// Opens the file for appending, or fails at once and says so on standard error; never blocks. Only a
    /// regular file is written.
    void open(int extraFlags);
    void append(std::string_view line);

    std::filesystem::path path_;
    std::uintmax_t limit_;
    std::uintmax_t size_ = 0;
    int file_ = -1;
    bool told_ = false;  ///< that the log cannot be opened, since it was last open
};

}  // namespace rt
