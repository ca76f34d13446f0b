#include "runtime/store/AtomicFile.h"

#include <fcntl.h>

#include <cerrno>

#include "runtime/core/Files.h"
#include "runtime/store/FileDescriptor.h"
#include "runtime/store/ScratchFile.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

/// Asks the test's hook before a step; a step that it refuses fails with EIO.
class Steps {
public:
    explicit Steps(const WriteOptions& options) : options_(options) {}
    bool operator()(WriteStep step) const {
        const bool allowed = !options_.allowStep || options_.allowStep(step);
        errno = EIO;
        return allowed;
    }

private:
    const WriteOptions& options_;
};

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Copies the file into an open one, the slow way, and syncs it.
bool copyInto(int out, const fs::path& file) {
    const auto bytes = readFileNotFollowing(file);
    return bytes && writeAll(out, *bytes) && ::fsync(out) == 0;
}

/// Renames a kept copy into place, at a step that a test may refuse. Only a refusal fails the write: a copy
/// that cannot be put in place is not kept.
bool putInPlace(const ScratchFile& kept, const fs::path& copy, const Steps& may) {
    if (!may(WriteStep::ReplacePrevious)) return false;
    ::rename(kept.path().c_str(), copy.c_str());
    return true;
}

/// Puts what the file holds now at `copy` in one rename, so that once there is a copy, a whole one stands
/// at every instant. The copy is a second name of the file; where the file system has no hard links, it is
/// made the slow way. A write never fails for want of it.
bool keepPrevious(const fs::path& file, const fs::path& copy, const Steps& may) {
    // Only a regular file is worth keeping, and anything else could block the copy.
    if (copy.empty() || fileKind(file) != FileKind::Regular) return true;
    const ScratchFile linked(file, file);
    if (linked.isOpen()) return putInPlace(linked, copy, may);
    const ScratchFile copied(file);
    return !copied.isOpen() || !copyInto(copied.get(), file) || putInPlace(copied, copy, may);
}

bool syncFolder(const fs::path& folder) {
    const FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.isOpen() && (::fsync(handle.get()) == 0 || errno == EINVAL);
}

/// Leaves the cause of a failure in errno.
bool replace(const fs::path& file, std::string_view bytes, const WriteOptions& options) {
    const Steps may(options);
    if (!may(WriteStep::Create)) return false;
    // A scratch file of this write's own, so that no other write, in this game or another, cuts it.
    const ScratchFile out(file);
    if (!out.isOpen()) return false;
    clearDeadScratchFiles(file, out.path(), out.changed());
    const std::size_t half = bytes.size() / 2;
    const bool written = may(WriteStep::WriteFirstHalf) && writeAll(out.get(), bytes.substr(0, half)) &&
                         may(WriteStep::WriteRest) && writeAll(out.get(), bytes.substr(half)) &&
                         may(WriteStep::SyncFile) && ::fsync(out.get()) == 0;
    return written && may(WriteStep::KeepPrevious) && keepPrevious(file, options.keepPreviousAs, may) &&
           may(WriteStep::Rename) && ::rename(out.path().c_str(), file.c_str()) == 0 &&
           may(WriteStep::SyncFolder) && syncFolder(file.parent_path());
}

}  // namespace

std::error_code writeFileAtomically(const fs::path& file, std::string_view bytes,
                                    const WriteOptions& options) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return error;
    if (replace(file, bytes, options)) return {};
    return {errno, std::generic_category()};
}

bool isBareFileName(std::string_view name) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name.front() != '.' && name.find_first_of(kForbidden) == std::string_view::npos;
}

}  // namespace rt
