#pragma once

#include "runtime/core/Files.h"

namespace rt {

/// Tries to lock an open file without waiting; `how` is LOCK_SH or LOCK_EX. 0, or -1 with the cause in errno.
int tryLock(int file, int how);

/// Makes each lock that the store takes in this run fail with `error` from now on, as where
/// the folder allows no locks (ENOLCK, on some network folders); 0, none fails.
void failLocks(int error);

}  // namespace rt
