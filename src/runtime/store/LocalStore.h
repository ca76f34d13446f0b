#pragma once

#include <memory>
#include <string>

#include "runtime/core/Files.h"
#include "runtime/core/Json.h"
#include "runtime/core/Object.h"
#include "runtime/store/AtomicFile.h"
#include "runtime/store/FileDescriptor.h"

namespace rt {

/// A persistent tree of values: one JSON file, replaced whole at each flush, beside its last good copy.
/// A file that cannot be read, is larger than any store grows or is not sound is set aside, never
/// overwritten. Opening never fails: at worst the store is empty or lives in memory only.
class LocalStore {
public:
    /// Whether a tree that has been read is one that the store's owner could have written.
    using Soundness = std::function<bool(const Json&)>;

    /// No store grows this large; a larger file is damage.
    static constexpr std::uintmax_t kMostBytes = 4 << 20;
    /// The text that a flush writes for a tree, and whether it is written: the one measure by which the
    /// store's writer and a reader that judges what it will write agree.
    static std::string textOf(const Json& tree);
    static bool fits(std::string_view text) { return text.size() <= kMostBytes; }

    /// The store of this name in the storage folder, opened on first use. A test of soundness given once
    /// the store is open applies from then on; give it before the first flush.
    static LocalStore& getLocal(const std::string& name, const Soundness& isSound = {});

    explicit LocalStore(Path file, Soundness isSound = {});
    ~LocalStore();

    /// The live tree, an object. Adding a key to an object invalidates references to that object's members.
    Json& data() { return *data_; }

    /// Writes the tree if it has changed. True when the disk holds it. A tree whose text would be larger
    /// than `kMostBytes` is not written, and the flush fails as a failed write does.
    bool flush();

    /// True when another running program had the store open first; this one then writes nothing.
    bool heldElsewhere() const { return heldElsewhere_; }

    /// Calls `tell` at the first write that fails, and again at the first that fails after one has
    /// succeeded; at once when the last write failed already. Each such failure also goes to standard
    /// error, since the log may lie on the same full or locked disk.
    void whenUnwritable(Callback tell);

    /// From now on the game is ending: what a failed write leaves out is lost, and standard error says so.
    void lastWrites() { ending_ = true; }

    const Path& file() const { return file_; }

    /// See `WriteOptions::allowStep`.
    void interceptWrites(std::function<bool(WriteStep)> allowStep) {
        options_.allowStep = std::move(allowStep);
    }

    /// Runs in each attempt to take the lock, after the lock is opened and tried, whether it was taken or
    /// found held, and before it is found at its name: where a test moves the lock away, as another program
    /// may at that moment; not in the take that answers for a lock let go at the last attempt. It applies
    /// to every store made in this run from now on, until it is set again; empty, nothing runs.
    static void interceptLocking(Callback beforeNameCheck);

private:
    enum class Found { Nothing, Sound, Damage };

    /// How one attempt to take the lock ended; when no lock could be opened or taken, none keeps a second
    /// game out.
    enum class Attempt { Unmade, Taken, HeldElsewhere };

    void open();
    void lock();
    /// Takes the lock again while what was opened has been moved from its name, a few times at most. A lock
    /// found held and then moved away answers held elsewhere if it is still held when it is tried again;
    /// that is decided once, then, and never looked at again. One let go by then leaves the answer to what
    /// stands at the name. The last attempt's outcome.
    Attempt takeLockAtItsName(const Path& lockFile);
    /// Opens the lock at its name, setting aside what stands there and cannot be opened, and tries to take
    /// it. A lock that cannot be made is logged with its reason.
    Attempt takeLock(const Path& lockFile);
    Found load(const Path& file);
    /// What became of the file, for the log.
    std::string setAside(const Path& file);
    void noteFailure(const std::string& reason);
    /// Leaves the disk as it is, as a failed write would.
    bool failWrite(const std::string& reason);

    Path file_;
    Soundness isSound_;
    WriteOptions options_;
    FileDescriptor lock_;
    std::unique_ptr<Json> data_;
    std::string textOnDisk_;
    bool heldElsewhere_ = false;
    bool blockedByDamage_ = false;
    bool failing_ = false;
    bool unwritable_ = false;  ///< a write has failed, and none has succeeded since
    bool ending_ = false;
    Callback tellUnwritable_;
};

}  // namespace rt
