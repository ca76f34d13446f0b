#include "runtime/store/FolderCalls.h"

#include <sys/file.h>

#include <cerrno>

#include "runtime/core/Scope.h"

namespace rt {
namespace {

struct FolderFaults {
    int locking = 0;
};

/// Whether a test has the call fail with `error`; errno then holds it.
bool failsWith(int error) {
    if (error == 0) return false;
    errno = error;
    return true;
}

}  // namespace

int tryLock(int file, int how) {
    const FolderFaults* faults = findScoped<FolderFaults>();
    return faults && failsWith(faults->locking) ? -1 : ::flock(file, how | LOCK_NB);
}

void failLocks(int error) {
    scoped<FolderFaults>().locking = error;
}

}  // namespace rt
