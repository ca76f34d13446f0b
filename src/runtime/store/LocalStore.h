#pragma once

#include <memory>
#include <string>

#include "runtime/core/Files.h"
#include "runtime/core/Json.h"
#include "runtime/store/AtomicFile.h"
#include "runtime/store/FileDescriptor.h"

namespace rt {

/// A persistent tree of values: one JSON file, replaced whole at each flush, beside its last good copy.
/// A file that cannot be read is set aside, never overwritten. Opening never fails: at worst the store is
/// empty or lives in memory only.
class LocalStore {
public:
    /// The store of this name in the storage folder, opened on first use.
    static LocalStore& getLocal(const std::string& name);

    explicit LocalStore(Path file);
    ~LocalStore();

    /// The live tree, an object. Adding a key to an object invalidates references to that object's members.
    Json& data() { return *data_; }

    /// Writes the tree if it has changed. True when the disk holds it.
    bool flush();

    /// True when another running program had the store open first; this one then writes nothing.
    bool heldElsewhere() const { return heldElsewhere_; }

    const Path& file() const { return file_; }

    /// See `WriteOptions::allowStep`.
    void interceptWrites(std::function<bool(WriteStep)> allowStep) {
        options_.allowStep = std::move(allowStep);
    }

private:
    void lock();
    bool load(const Path& file);
    void setAside(const Path& file);

    Path file_;
    WriteOptions options_;
    FileDescriptor lock_;
    std::unique_ptr<Json> data_;
    std::string textOnDisk_;
    bool heldElsewhere_ = false;
    bool blockedByDamage_ = false;
    bool failing_ = false;
};

}  // namespace rt
