#include "runtime/store/AtomicFile.h"

#include <fcntl.h>

#include <cerrno>

#include "runtime/core/Files.h"
#include "runtime/store/FileDescriptor.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Gives the file a second name, so that the first never stands empty. Where the file system has no hard
/// links the copy is made the slow way; a write never fails for want of it.
void keepPrevious(const fs::path& file, const fs::path& copy) {
    // Only a regular file is worth keeping, and anything else could block the copy.
    if (copy.empty() || fileKind(file) != FileKind::Regular) return;
    std::error_code error;
    fs::remove(copy, error);
    fs::create_hard_link(file, copy, error);
    if (error) fs::copy_file(file, copy, error);
}

bool syncFolder(const fs::path& folder) {
    const FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.isOpen() && (::fsync(handle.get()) == 0 || errno == EINVAL);
}

/// Leaves the cause of a failure in errno.
bool replace(const fs::path& file, const fs::path& aside, std::string_view bytes,
             const WriteOptions& options) {
    const auto may = [&](WriteStep step) {
        const bool allowed = !options.allowStep || options.allowStep(step);
        errno = EIO;
        return allowed;
    };
    if (!may(WriteStep::Create)) return false;
    // Whatever an earlier write left under the scratch name goes first, be it a file, a link, a FIFO that
    // would block the open for ever, or a folder. The name is then made anew, and is never followed.
    std::error_code ignored;
    fs::remove_all(aside, ignored);
    const FileDescriptor out(::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    const std::size_t half = bytes.size() / 2;
    const bool written = out.isOpen() &&  //
                         may(WriteStep::WriteFirstHalf) && writeAll(out.get(), bytes.substr(0, half)) &&
                         may(WriteStep::WriteRest) && writeAll(out.get(), bytes.substr(half)) &&
                         may(WriteStep::SyncFile) && ::fsync(out.get()) == 0;
    if (!written || !may(WriteStep::KeepPrevious)) return false;
    keepPrevious(file, options.keepPreviousAs);
    return may(WriteStep::Rename) && ::rename(aside.c_str(), file.c_str()) == 0 &&  //
           may(WriteStep::SyncFolder) && syncFolder(file.parent_path());
}

}  // namespace

std::error_code writeFileAtomically(const fs::path& file, std::string_view bytes,
                                    const WriteOptions& options) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return error;

    const fs::path aside = fs::path(file) += ".part";
    if (replace(file, aside, bytes, options)) return {};
    error = {errno, std::generic_category()};
    ::unlink(aside.c_str());
    return error;
}

bool isBareFileName(std::string_view name) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name.front() != '.' && name.find_first_of(kForbidden) == std::string_view::npos;
}

}  // namespace rt
