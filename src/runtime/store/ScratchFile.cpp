#include "runtime/store/ScratchFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <random>

#include "runtime/store/FolderCalls.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuffix = ".part";
constexpr std::size_t kTagDigits = 16;

/// A name that no other write picks, but by a chance that the exclusive make of the file turns into a retry.
/// Not from the application's random source, whose sequence must not depend on the writes.
Path newNameBeside(const Path& file) {
    std::random_device source;
    const std::uint64_t tag = (std::uint64_t{source()} << 32) | source();
    return Path(file) += fmt::format(".{:0{}x}{}", tag, kTagDigits, kSuffix);
}

bool isScratchNameOf(std::string_view name, std::string_view file) {
    if (name.size() != file.size() + 1 + kTagDigits + kSuffix.size() || !name.starts_with(file) ||
        name[file.size()] != '.' || !name.ends_with(kSuffix))
        return false;
    const std::string_view tag = name.substr(file.size() + 1, kTagDigits);
    return tag.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// No write of ours leaves its scratch file unchanged for this long: each writes at most a few megabytes.
constexpr std::chrono::seconds kLongestPause = std::chrono::hours(1);

/// Whether the write that made an open scratch file has ended without taking it away. Each write holds a
/// shared lock on its own from before another can judge it, and a process that has ended holds none, so
/// where an exclusive lock can be taken, no write holds the file. Where the folder allows no locks (ENOLCK,
/// on some network folders), nothing sound tells a running process on another machine from a dead one, but
/// time: a file that has not changed, by the folder's own clock, for far longer than any write pauses is a
/// dead write's. Should one live write pause that long after all, its rename fails and is reported, and the
/// file that it was to replace stays whole.
bool isDead(int file, const struct stat& status, const timespec& now) {
    if (tryLock(file, LOCK_EX) == 0) return true;
    return errno != EWOULDBLOCK && status.st_ctim.tv_sec + kLongestPause.count() < now.tv_sec;
}

void clearIfDead(const Path& found, const timespec& now) {
    // A write of ours makes nothing but regular files, and anything else could block the open.
    if (fileKind(found) != FileKind::Regular) return;
    // Open to write, as a network folder wants of a file that is to be locked exclusively.
    const FileDescriptor handle(::open(found.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!handle.isOpen() || ::fstat(handle.get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    if (isDead(handle.get(), status, now) && standsAt(handle.get(), found)) ::unlink(found.c_str());
}

}  // namespace

ScratchFile::ScratchFile(const Path& file, const Path& sameAs) {
    constexpr int kTries = 8;
    for (int tried = 0; tried < kTries; ++tried) {
        if (tryAt(newNameBeside(file), sameAs) != Try::Again) return;
    }
    errno = EAGAIN;
}

ScratchFile::Try ScratchFile::tryAt(const Path& name, const Path& sameAs) {
    const bool linked = !sameAs.empty();
    if (linked && linkFile(sameAs, name) != 0) return errno == EEXIST ? Try::Again : Try::Failed;
    const int flags = linked ? O_RDONLY | O_NONBLOCK : O_RDWR | O_CREAT | O_EXCL;
    handle_.reset(::open(name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!handle_.isOpen()) {
        const int why = errno;
        if (linked) ::unlink(name.c_str());
        errno = why;
        // Another write's name, or a link that another took for a dead write's before it was opened.
        return why == EEXIST || (linked && why == ENOENT) ? Try::Again : Try::Failed;
    }
    // Held first, then judged by its name: one that another write locked first is being taken away, or is
    // gone. Where the folder allows no locks, the file goes on without one, kept by its age.
    const bool taken = tryLock(get(), LOCK_SH) != 0 && errno == EWOULDBLOCK;
    if (taken || !standsAt(get(), name)) {
        if (standsAt(get(), name)) ::unlink(name.c_str());
        handle_.reset(-1);
        return Try::Again;
    }
    path_ = name;
    return Try::Made;
}

ScratchFile::~ScratchFile() {
    const int why = errno;
    if (isOpen() && standsAt(get(), path_)) ::unlink(path_.c_str());
    errno = why;
}

timespec ScratchFile::changed() const {
    struct stat status {};
    ::fstat(get(), &status);
    return status.st_ctim;
}

void clearDeadScratchFiles(const Path& file, const Path& own, const timespec& now) {
    std::error_code error;
    const std::string name = file.filename().string();
    for (fs::directory_iterator entry(file.parent_path(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        // Never the caller's own: on a network folder, closing any handle of a file lets go of its locks.
        const Path& found = entry->path();
        if (found != own && isScratchNameOf(found.filename().native(), name)) clearIfDead(found, now);
    }
}

}  // namespace rt
