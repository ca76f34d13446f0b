#pragma once

#include "runtime/core/Files.h"

namespace rt {

/// Tries to lock an open file without waiting; `how` is LOCK_SH or LOCK_EX. 0, or -1 with the cause in errno.
int tryLock(int file, int how);
/// Gives an existing file a second name. 0, or -1 with the cause in errno.
int linkFile(const Path& existing, const Path& name);

/// Makes each lock that the store and its writes take in this run fail with `error` from now on, as where
/// the folder allows no locks (ENOLCK, on some network folders); 0, none fails.
void failLocks(int error);
/// Makes each hard link that the writes make in this run fail with `error` from now on, as where the file
/// system has none (EPERM, on FAT); 0, none fails.
void failLinks(int error);

}  // namespace rt
