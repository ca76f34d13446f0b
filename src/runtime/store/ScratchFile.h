#pragma once

#include <ctime>

#include "runtime/core/Files.h"
#include "runtime/store/FileDescriptor.h"

namespace rt {

/// A file of one write's own beside the file that the write replaces, named FILE.<16 hex digits>.part. It is
/// held from before any other write can judge it until it is closed, so that none takes it for the leftover
/// of a killed write; closed, it takes its name with it, unless it has been renamed.
class ScratchFile {
public:
    /// A new empty file beside `file`, open to read and write; or, given `sameAs`, a second name of that
    /// file, open to read. Not open when none could be made, with the cause in errno.
    explicit ScratchFile(const Path& file, const Path& sameAs = {});
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    /// Leaves errno as it was.
    ~ScratchFile();

    bool isOpen() const { return handle_.isOpen(); }
    int get() const { return handle_.get(); }
    const Path& path() const { return path_; }
    /// When it last changed, by the clock of its folder, which on a network folder is not this machine's.
    timespec changed() const;

private:
    enum class Try { Made, Again, Failed };
    Try tryAt(const Path& name, const Path& sameAs);

    Path path_;
    FileDescriptor handle_;
};

/// Removes the scratch files of `file` that no write holds any more, but the caller's own, `own`. `now` is
/// by the folder's clock, as `ScratchFile::changed` of a file just made there.
void clearDeadScratchFiles(const Path& file, const Path& own, const timespec& now);

}  // namespace rt
