#include "runtime/store/LocalStore.h"

#include <fcntl.h>
#include <sys/file.h>

#include <map>
#include <nlohmann/json.hpp>

#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/store/SafeJson.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

struct OpenStores {
    std::map<std::string, LocalStore> byName;
};

Path withSuffix(Path file, std::string_view suffix) {
    return file += suffix;
}

bool isTaken(const Path& name) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(name, ignored));
}

}  // namespace

LocalStore& LocalStore::getLocal(const std::string& name) {
    return scoped<OpenStores>().byName.try_emplace(name, storagePath(name + ".save")).first->second;
}

LocalStore::LocalStore(Path file) : file_(std::move(file)), data_(std::make_unique<Json>(Json::object())) {
    options_.keepPreviousAs = withSuffix(file_, ".bak");
    lock();
    if (load(file_)) {
        textOnDisk_ = toJsonText(*data_);
    } else if (load(options_.keepPreviousAs)) {
        log("[LocalStore] going on with the last good copy of {}", file_.string());
    }
}

LocalStore::~LocalStore() = default;

void LocalStore::lock() {
    std::error_code ignored;
    fs::create_directories(file_.parent_path(), ignored);
    lock_.reset(::open(withSuffix(file_, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    heldElsewhere_ = lock_.isOpen() && ::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (heldElsewhere_)
        log("[LocalStore] {} is open in another game; this one saves nothing", file_.string());
}

bool LocalStore::load(const Path& file) {
    if (!isTaken(file)) return false;
    auto tree = parseJsonObject(readFile(file).value_or(""));
    if (tree) {
        *data_ = std::move(*tree);
    } else if (!heldElsewhere_) {
        setAside(file);
    }
    return tree.has_value();
}

void LocalStore::setAside(const Path& file) {
    Path aside;
    for (int n = 1; aside.empty() || isTaken(aside); ++n)
        aside = withSuffix(file, fmt::format(".damaged{}", n));
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        blockedByDamage_ = true;
        log("[LocalStore] {} can be neither read nor moved ({}); nothing is saved", file.string(),
            error.message());
    } else {
        log("[LocalStore] {} cannot be read and is kept as {}", file.string(), aside.filename().string());
    }
}

bool LocalStore::flush() {
    if (heldElsewhere_ || blockedByDamage_) return false;
    std::string text = toJsonText(*data_);
    if (text == textOnDisk_ && !failing_) return true;

    const std::error_code error = writeFileAtomically(file_, text, options_);
    if (error && !failing_) log("[LocalStore] cannot write {}: {}", file_.string(), error.message());
    failing_ = static_cast<bool>(error);
    textOnDisk_ = std::move(text);
    return !failing_;
}

}  // namespace rt
