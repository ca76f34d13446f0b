#include "runtime/store/LocalStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/store/FolderCalls.h"
#include "runtime/store/SafeJson.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

struct OpenStores {
    std::map<std::string, LocalStore> byName;
};

struct LockingHook {
    Callback beforeNameCheck;
};

Path withSuffix(Path file, std::string_view suffix) {
    return file += suffix;
}

/// The lock at `file`, opened or made; when it cannot be, `why` holds the reason.
int openLock(const Path& file, int& why) {
    const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    why = errno;
    return opened;
}

/// Tries to take the lock on the open file without waiting. 0 when it is taken, else the reason.
int takeNow(int file) {
    return tryLock(file, LOCK_EX) == 0 ? 0 : errno;
}

/// Whether the holder of a lock found held and then moved from `name` has let it go since.
bool letGo(int lock, const Path& name) {
    const int why = takeNow(lock);
    if (why == 0) return true;
    // The holder may still hold it, and writing beside a running game would undo its saves.
    if (why != EWOULDBLOCK)
        log("[LocalStore] cannot lock {} again once it was moved ({}); it is taken as still held",
            name.string(), std::strerror(why));
    return false;
}

/// A folder held, briefly, against the other games that take a lock in it. Another game holds it for no
/// longer than a few calls take, so one that holds it longer is not waited on for ever.
class FolderHold {
public:
    explicit FolderHold(const Path& folder)
        : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        constexpr auto kLongestWait = std::chrono::seconds(2);
        const auto until = std::chrono::steady_clock::now() + kLongestWait;
        while (folder_.isOpen() && ::flock(folder_.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
                folder_.reset(-1);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    bool held() const { return folder_.isOpen(); }

private:
    FileDescriptor folder_;  ///< closing it lets the folder go
};

}  // namespace

LocalStore& LocalStore::getLocal(const std::string& name, const Soundness& isSound) {
    auto [found, made] = scoped<OpenStores>().byName.try_emplace(name, storagePath(name + ".save"), isSound);
    LocalStore& store = found->second;
    if (!made && isSound && !store.isSound_) {
        store.isSound_ = isSound;
        if (!isSound(store.data())) store.open();
    }
    return store;
}

void LocalStore::interceptLocking(Callback beforeNameCheck) {
    scoped<LockingHook>().beforeNameCheck = std::move(beforeNameCheck);
}

LocalStore::LocalStore(Path file, Soundness isSound)
    : file_(std::move(file)), isSound_(std::move(isSound)), data_(std::make_unique<Json>(Json::object())) {
    options_.keepPreviousAs = withSuffix(file_, ".bak");
    lock();
    // Anything but a file under the last good copy's name would stop one being kept.
    const std::string cleared = heldElsewhere_ ? "" : clearForWriting(options_.keepPreviousAs);
    if (!cleared.empty()) log("[LocalStore] {}", cleared);
    open();
}

LocalStore::~LocalStore() = default;

void LocalStore::open() {
    *data_ = Json::object();
    textOnDisk_.clear();
    const Found first = load(file_);
    if (first == Found::Sound) {
        textOnDisk_ = textOf(*data_);
        return;
    }
    std::string damage = first == Found::Damage ? setAside(file_) : "";
    switch (load(options_.keepPreviousAs)) {
        case Found::Sound:
            if (damage.empty())
                return log("[LocalStore] going on with the last good copy of {}", file_.string());
            return log("[LocalStore] {}; going on with its last good copy", damage);
        case Found::Damage:
            if (!damage.empty()) log("[LocalStore] {}", damage);
            damage = setAside(options_.keepPreviousAs);
            break;
        case Found::Nothing:
            break;
    }
    if (!damage.empty()) log("[LocalStore] {}; there is no good copy to go on with", damage);
}

void LocalStore::lock() {
    std::error_code ignored;
    fs::create_directories(file_.parent_path(), ignored);
    const Path lockFile = withSuffix(file_, ".lock");
    // No game judges what stands at the lock's name while another sets it aside or makes its lock anew there.
    const FolderHold folder(file_.parent_path());
    if (!folder.held())
        log("[LocalStore] {} cannot be held against other games; the lock is taken without it",
            file_.parent_path().string());
    heldElsewhere_ = takeLockAtItsName(lockFile) == Attempt::HeldElsewhere;
    if (heldElsewhere_)
        log("[LocalStore] {} is open in another game; this one saves nothing", file_.string());
}

LocalStore::Attempt LocalStore::takeLockAtItsName(const Path& lockFile) {
    constexpr int kTries = 3;
    // A lock renamed between its open and the look at its name stands at no name, and would keep no other
    // game out. But a lock found held is a running game's wherever it has gone, and keeps this one from
    // writing while it is held: while this game cannot take it, for whatever reason. Once it can, the holder
    // has let it go, by ending or by going on to a lock at the name, and the next try judges what is there.
    const LockingHook* hook = findScoped<LockingHook>();
    for (int tried = 1;; ++tried) {
        const Attempt attempt = takeLock(lockFile);
        if (attempt == Attempt::Unmade) return attempt;
        if (hook && hook->beforeNameCheck) hook->beforeNameCheck();
        if (standsAt(lock_.get(), lockFile)) return attempt;
        if (attempt == Attempt::HeldElsewhere && !letGo(lock_.get(), lockFile)) return attempt;
        if (tried < kTries) continue;
        // No try is left to judge what the holder left at the name, so a take there answers.
        if (attempt == Attempt::HeldElsewhere) return takeLock(lockFile);
        log("[LocalStore] {} was moved away while it was taken, at each of {} tries; a second game may "
            "not be kept out",
            lockFile.string(), kTries);
        return attempt;
    }
}

LocalStore::Attempt LocalStore::takeLock(const Path& lockFile) {
    if (const std::string cleared = clearForWriting(lockFile); !cleared.empty())
        log("[LocalStore] {}", cleared);
    // The reason is kept from the open itself: asking what stands at the name may change errno.
    int why = 0;
    lock_.reset(openLock(lockFile, why));
    if (!lock_.isOpen() && why == EACCES && fileKind(lockFile) == FileKind::Regular) {
        std::error_code error;
        if (const auto aside = moveAside(lockFile, "aside", error)) {
            log("[LocalStore] {} cannot be opened ({}) and is kept as {}", lockFile.string(),
                std::strerror(why), aside->filename().string());
        }
        lock_.reset(openLock(lockFile, why));
    }
    if (!lock_.isOpen()) {
        log("[LocalStore] cannot open {} ({}); a second game is not kept out", lockFile.string(),
            std::strerror(why));
        return Attempt::Unmade;
    }
    if (const int why = takeNow(lock_.get()); why != 0) {
        if (why == EWOULDBLOCK) return Attempt::HeldElsewhere;
        // A folder that allows no locks, as some network folders do: what is open there keeps no game out.
        log("[LocalStore] cannot lock {} ({}); a second game is not kept out", lockFile.string(),
            std::strerror(why));
        return Attempt::Unmade;
    }
    // One that only a right to override modes could open is opened to its owner, so that a game without
    // that right is told the store is held rather than setting the lock aside.
    struct stat status {};
    if (::fstat(lock_.get(), &status) == 0 && (status.st_mode & 0600) != 0600) ::fchmod(lock_.get(), 0600);
    return Attempt::Taken;
}

LocalStore::Found LocalStore::load(const Path& file) {
    switch (fileKind(file)) {
        case FileKind::Missing:
            return Found::Nothing;
        case FileKind::Other:  // never followed: a link, a folder or a FIFO is no save of this game's
            return Found::Damage;
        case FileKind::Regular:
            break;
    }
    auto tree = parseJsonObject(readFileNotFollowing(file, kMostBytes).value_or(""));
    if (!tree || (isSound_ && !isSound_(*tree))) return Found::Damage;
    *data_ = std::move(*tree);
    return Found::Sound;
}

std::string LocalStore::setAside(const Path& file) {
    if (heldElsewhere_) return fmt::format("{} cannot be read", file.string());  // the other game's to keep
    std::error_code error;
    if (const auto aside = moveAside(file, "damaged", error))
        return fmt::format("{} cannot be read and is kept as {}", file.string(), aside->filename().string());
    blockedByDamage_ = true;
    return fmt::format("{} can be neither read nor moved ({}); nothing is saved", file.string(),
                       error.message());
}

std::string LocalStore::textOf(const Json& tree) {
    return toJsonText(tree);
}

bool LocalStore::flush() {
    if (heldElsewhere_) return false;
    if (blockedByDamage_) {
        if (!unwritable_) noteFailure("a damaged copy can be neither read nor moved");
        return false;
    }
    std::string text = textOf(*data_);
    if (text == textOnDisk_ && !failing_) return true;
    // A larger file would be set aside as damage at the next start, so it is never written.
    if (!fits(text)) return failWrite(fmt::format("{} bytes is more than a store may hold", text.size()));

    const std::error_code error = writeFileAtomically(file_, text, options_);
    if (error && !failing_) noteFailure(error.message());
    failing_ = static_cast<bool>(error);
    // Written again: the next failure is news to the player, wherever it happens.
    if (!failing_) unwritable_ = false;
    textOnDisk_ = std::move(text);
    return !failing_;
}

bool LocalStore::failWrite(const std::string& reason) {
    if (!failing_) noteFailure(reason);
    failing_ = true;
    return false;
}

void LocalStore::whenUnwritable(Callback tell) {
    tellUnwritable_ = std::move(tell);
    if (unwritable_ && tellUnwritable_) tellUnwritable_();
}

void LocalStore::noteFailure(const std::string& reason) {
    const std::string line = fmt::format("[LocalStore] cannot write {}: {}", file_.string(), reason);
    logLine(line);
    if (std::exchange(unwritable_, true)) return;
    std::fprintf(stderr, "%s; %s\n", line.c_str(),
                 ending_ ? "the game is ending, and what was not written is lost"
                         : "play goes on, and what was not written is lost unless a later write lands");
    if (tellUnwritable_) tellUnwritable_();
}

}  // namespace rt
