/*
 * Downloads queued files one at a time and stores each under its name. `loadNext` starts a run;
 * `fetch` loads the front entry, `write` checks it and hands it to the asynchronous writer, and
 * `onWritten` removes it and returns to `fetch` until the queue is empty. Failures and the
 * deadline lead to `end`, which closes the run and makes at most one of the two outcome calls.
 * `running_` blocks a second run and makes late write results and deadlines do nothing.
 */
#include "foundation/download/DynamicLoaderManager.h"

#include <filesystem>

#include "foundation/download/FileLoader.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/store/AsyncWriter.h"
#include "runtime/store/AtomicFile.h"
#include "runtime/store/Settings.h"

namespace foundation {
namespace {

// Counted per file after failed writes: the third failure in a row ends the run.
constexpr int kMostRefetches = 2;

}  // namespace

DynamicLoaderManager& DynamicLoaderManager::getInstance() {
    return rt::scoped<DynamicLoaderManager>();
}

std::string DynamicLoaderManager::SERVER_URL() {
    return rt::settings().serverUrl("/ZBTL/client/demo/mobile_res/");
}

void DynamicLoaderManager::addURL(const std::string& name, std::string url, Check check,
                                  std::size_t mostBytes) {
    // The name later becomes part of a storage path. A refused one is logged and not queued.
    if (!rt::isBareFileName(name))
        return rt::log("[DynamicLoaderManager] \"{}\" is not a bare file name", rt::clipped(name));
    queue_.put(name, {std::move(url), std::move(check), mostBytes});
}

void DynamicLoaderManager::setStorageBound(std::uintmax_t mostBytes,
                                           std::function<bool(const std::string& name)> isDownload) {
    // The totals start at zero here and are filled in by the `loadNext` that starts the next run.
    bound_ = StorageBound{.mostBytes = mostBytes, .isDownload = std::move(isDownload)};
}

void DynamicLoaderManager::measureStorage() {
    if (!bound_) return;
    // Counting afresh for each run takes in files that were added or deleted since the last one.
    bound_->stored.clear();
    bound_->total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(rt::storagePath(), error)) {
        const std::string name = entry.path().filename().string();
        std::error_code sizeError;
        // Only a regular file is ever read as a download; anything else there takes no room of theirs.
        const bool isFile = rt::fileKind(entry.path()) == rt::FileKind::Regular;
        const std::uintmax_t bytes = isFile ? entry.file_size(sizeError) : 0;
        if (sizeError || !bound_->isDownload(name)) continue;
        bound_->stored[name] = bytes;
        bound_->total += bytes;
    }
}

std::string DynamicLoaderManager::overBound(const std::string& name, std::size_t bytes) const {
    if (!bound_) return "";
    const auto kept = bound_->stored.find(name);
    // A stored file of the same name will be replaced, so its size is taken off first. With a
    // bound of 100, a total of 90 and an old copy of 30, a new 35 makes 95 and fits.
    const std::uintmax_t others = bound_->total - (kept == bound_->stored.end() ? 0 : kept->second);
    if (others + bytes <= bound_->mostBytes) return "";
    return fmt::format("with it the downloaded files would take {} bytes, more than {}", others + bytes,
                       bound_->mostBytes);
}

void DynamicLoaderManager::loadNext() {
    if (std::exchange(running_, true)) return;
    measureStorage();
    if (isEmpty()) {
        // With nothing queued, `fetch` would make the completion call inside `loadNext`; posting
        // it lets the caller return first.
        rt::post(this, [this] { fetch(); });
    } else {
        fetch();
    }
}

void DynamicLoaderManager::fetch() {
    if (isEmpty()) return end(true);
    const std::string name = queue_.keys().front();
    const std::string& url = queue_.get(name)->url;
    const std::size_t mostBytes = queue_.get(name)->mostBytes;
    rt::log("Dynamicload--- {}", rt::clipped(url));

    const auto onLoaded = [this, name](const FileLoader& loader) {
        if (loader.allSucceeded()) write(name, loader.getContent(0)->bytes);
    };
    loader_ = FileLoader::load({.urls = {url},
                                .callback = rt::guard(this, onLoaded),
                                .failedFun = rt::guard(this, [this] { end(false); }),
                                .types = FileLoader::TYPE_BINARY,
                                .mostBytes = mostBytes});
}

void DynamicLoaderManager::write(const std::string& name, const std::string& bytes) {
    const Check& check = queue_.get(name)->check;
    // A missing check accepts the bytes. A rejected file is not fetched again but ends the run.
    if (const std::string problem = check ? check(bytes) : ""; !problem.empty()) return giveUp(name, problem);
    if (const std::string problem = overBound(name, bytes.size()); !problem.empty())
        return giveUp(name, problem);
    rt::AsyncWriter::getInstance().write(
        this, rt::storagePath(name), bytes,
        [this, name, size = bytes.size()](std::error_code error) { onWritten(name, size, error); });
    rt::log("DynamicloadComplete--- {}", rt::clipped(name));
}

void DynamicLoaderManager::onWritten(const std::string& name, std::size_t bytes, std::error_code error) {
    if (!running_) return;  // given up while the file was being written
    if (error) {
        // The entry is still queued after a failed write, so the `fetch` below downloads it again.
        if (refetches_++ == kMostRefetches) return giveUp(name, error.message());
    } else {
        refetches_ = 0;
        queue_.remove(name);
        if (bound_) {
            std::uintmax_t& kept = bound_->stored[name];
            // A new name starts at 0 in the map, so the same sum serves new and replaced files.
            bound_->total = bound_->total - kept + bytes;
            kept = bytes;
        }
        rt::log("DynamicWriteComplete--- {}", rt::clipped(name));
    }
    fetch();
}

void DynamicLoaderManager::giveUp(const std::string& name, std::string_view reason) {
    // The reason can quote the file, which a hostile server makes as long as it likes.
    rt::log("[DynamicLoaderManager] {} is not stored: {}", rt::clipped(name), rt::clipped(reason));
    // The entry stays queued, so a later `loadNext` tries it again.
    end(false);
}

// The time covers the whole run, not a single file; `end` cancels it.
void DynamicLoaderManager::giveUpAfter(double seconds) {
    deadline_ = rt::delayedCall(this, seconds, [this, seconds] { onTimeUp(seconds); });
}

void DynamicLoaderManager::onTimeUp(double seconds) {
    if (!running_) return;
    const std::string name = isEmpty() ? "" : queue_.keys().front();
    rt::log("[DynamicLoaderManager] {} has not arrived within {} s and is given up, with the files after it",
            name, seconds);
    // The local pointer keeps the loader alive while it closes, with `loader_` already cleared.
    if (const rt::Ptr<FileLoader> loader = std::exchange(loader_, nullptr)) loader->close();
    end(false);
}

void DynamicLoaderManager::end(bool succeeded) {
    running_ = false;
    refetches_ = 0;
    loader_ = nullptr;
    deadline_.cancel();
    // Both calls are taken out and the state is reset before either runs, so the outcome may set
    // new ones and start another run.
    const rt::Callback complete = std::exchange(onComplete_, {});
    const rt::Callback fail = std::exchange(onFail_, {});
    if (const rt::Callback& outcome = succeeded ? complete : fail) outcome();
}

}  // namespace foundation
