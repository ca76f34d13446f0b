#include "runtime/core/FileLog.h"

namespace rt {

FileLog::FileLog(std::filesystem::path path, std::uintmax_t limit)
    : path_(std::move(path)), limit_(limit), file_(path_, std::ios::app) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path_, error);
    if (!error) size_ = size;
}

void FileLog::write(std::string_view line) {
    line = line.substr(0, limit_ - 1);
    if (size_ + line.size() + 1 > limit_) {
        file_.close();
        std::error_code ignored;
        std::filesystem::rename(path_, path_.string() + ".old", ignored);
        file_.open(path_, std::ios::trunc);
        size_ = 0;
    }
    file_ << line << std::endl;
    size_ += line.size() + 1;
}

}  // namespace rt
