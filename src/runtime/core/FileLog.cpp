#include "runtime/core/FileLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace rt {
namespace {

namespace fs = std::filesystem;

/// Opens a regular file for appending. A FIFO is opened without waiting for a reader, and refused with the
/// rest; no link is followed.
int openRegular(const fs::path& path, int extraFlags) {
    const int file = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | extraFlags, 0600);
    struct stat status {};
    if (file >= 0 && ::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) return file;
    if (file >= 0) ::close(file);
    return -1;
}

/// Moves what stands at `path` to the first free NAME.asideN. Returns that name, or nothing.
std::string setAside(const fs::path& path) {
    std::error_code error;
    for (int n = 1; n < 100; ++n) {
        const fs::path aside = fs::path(path) += ".aside" + std::to_string(n);
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        fs::rename(path, aside, error);
        return error ? "" : aside.filename().string();
    }
    return "";
}

}  // namespace

FileLog::FileLog(fs::path path, std::uintmax_t limit) : path_(std::move(path)), limit_(limit) {
    open(0);
    if (file_ >= 0) return;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path_, error))) return;  // a folder that cannot be written
    const std::string aside = setAside(path_);
    const std::string name = path_.filename().string();
    if (!aside.empty()) open(0);
    if (file_ < 0) {
        std::fprintf(stderr, "%s is not a regular file and cannot be moved; nothing is logged\n",
                     path_.c_str());
        return;
    }
    append(fmt::format("[Log] {} is not a regular file and is kept as {}", name, aside));
}

FileLog::~FileLog() {
    if (file_ >= 0) ::close(file_);
}

void FileLog::open(int extraFlags) {
    if (file_ >= 0) ::close(file_);
    file_ = openRegular(path_, extraFlags);
    struct stat status {};
    size_ = file_ >= 0 && ::fstat(file_, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

void FileLog::write(std::string_view line) {
    line = line.substr(0, limit_ - 1);
    if (size_ + line.size() + 1 > limit_) {
        std::error_code ignored;
        fs::rename(path_, path_.string() + ".old", ignored);
        open(O_TRUNC);
    }
    append(line);
}

void FileLog::append(std::string_view line) {
    if (file_ < 0) return;
    std::string text(line);
    text += '\n';
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t written = ::write(file_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    size_ += text.size();
}

}  // namespace rt
