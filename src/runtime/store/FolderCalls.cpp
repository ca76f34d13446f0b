/*
 * Passes locks and hard links on to the system, unless an error was set for that kind of call:
 * then it returns -1 with that error in errno and touches no file.
 */
#include "runtime/store/FolderCalls.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/core/Scope.h"

namespace rt {
namespace {

struct FolderFaults {
    int locking = 0;
    int linking = 0;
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
    // LOCK_NB is added here, so a lock held elsewhere gives EWOULDBLOCK instead of a wait.
    return faults && failsWith(faults->locking) ? -1 : ::flock(file, how | LOCK_NB);
}

int linkFile(const Path& existing, const Path& name) {
    const FolderFaults* faults = findScoped<FolderFaults>();
    return faults && failsWith(faults->linking) ? -1 : ::link(existing.c_str(), name.c_str());
}

void failLocks(int error) {
    scoped<FolderFaults>().locking = error;
}

void failLinks(int error) {
    scoped<FolderFaults>().linking = error;
}

}  // namespace rt
