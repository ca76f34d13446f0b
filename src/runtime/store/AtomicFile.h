#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace rt {

/// The steps of replacing a file, in order.
enum class WriteStep {
    Create,
    WriteFirstHalf,
    WriteRest,
    SyncFile,
    KeepPrevious,     ///< a second name of the file that is replaced, or a copy, at a scratch name
    ReplacePrevious,  ///< that renamed to `keepPreviousAs`
    Rename,
    SyncFolder
};

struct WriteOptions {
    /// Where the replaced file is kept, if anywhere: a name in its folder.
    std::filesystem::path keepPreviousAs;
    /// Asked before each step; false makes that step fail. This is where tests inject failures and crashes.
    std::function<bool(WriteStep)> allowStep;
};

/// Replaces a file so that whatever happens, even a power cut or a second writer, it holds either its old
/// content or one write's new content, whole, and so does the kept copy. Each write goes through scratch
/// files of its own beside it (see `ScratchFile`), and removes those that killed writes left. Missing
/// folders are made. Returns the error, if any.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                                  const WriteOptions& options = {});

/// Whether `name` names a file directly inside a folder: not empty, not hidden, and with no separator.
bool isBareFileName(std::string_view name);

}  // namespace rt
