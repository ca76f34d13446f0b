#include "runtime/core/FileLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "runtime/core/Files.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

/// Opens the file for appending, never blocking: should a link take the name meanwhile the open fails, and
/// so it does at a FIFO without a reader. A FIFO with one opens, and is refused by the caller.
int openForAppending(const fs::path& path, int extraFlags) {
    return ::open(path.c_str(),
                  O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | extraFlags, 0600);
}

}  // namespace

FileLog::FileLog(fs::path path, std::uintmax_t limit) : path_(std::move(path)), limit_(limit) {
    const std::string cleared = clearForWriting(path_);
    told_ = !cleared.empty();  // should the open fail, the line of what was set aside says why
    open(0);
    if (cleared.empty()) return;
    if (file_ >= 0)
        append("[Log] " + cleared);
    else
        std::fprintf(stderr, "%s; nothing is logged\n", cleared.c_str());
}

FileLog::~FileLog() {
    if (file_ >= 0) ::close(file_);
}

void FileLog::open(int extraFlags) {
    if (file_ >= 0) ::close(file_);
    file_ = openForAppending(path_, extraFlags);
    const std::string why = file_ < 0 ? std::strerror(errno) : "not a regular file";
    struct stat status {};
    const bool regular = file_ >= 0 && ::fstat(file_, &status) == 0 && S_ISREG(status.st_mode);
    size_ = regular ? static_cast<std::uintmax_t>(status.st_size) : 0;
    // Open again: should it fail later, as at a rotation, that is news.
    if (regular) {
        told_ = false;
        return;
    }
    if (file_ >= 0) ::close(std::exchange(file_, -1));
    // Standard error is the one place left to say it, and once is enough.
    if (!std::exchange(told_, true))
        std::fprintf(stderr, "%s cannot be opened (%s); nothing is logged\n", path_.c_str(), why.c_str());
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
