/*
 * Runs two download queues, a main one and a list one, whose files all carry a `Vars` with their
 * event type, record and retry count. Each finished file goes through `onFile()`, which announces
 * it. When the main queue runs empty, `onQueueComplete()` moves `phase_` to the next group and
 * finally to list mode, where files held back by `loadQMV()` are let in.
 */
#include "foundation/download/ResouceLoader.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"

namespace foundation {
namespace {

constexpr int kConnections = 5;
constexpr int kMostRetries = 3;

/// What travels with a file through the queue.
struct Vars {
    std::string eventType;
    std::any record;
    int retries = 0;
};

rt::Loader fileOf(std::string name, std::string url, std::string_view eventType, std::any record = {}) {
    return {std::move(name), std::move(url), Vars{std::string(eventType), std::move(record)}};
}

}  // namespace

ResouceLoader& ResouceLoader::getInstance() {
    return rt::scoped<ResouceLoader>();
}

ResouceLoader::ResouceLoader() : main_(makeQueue()), list_(makeQueue()) {}

rt::Ptr<rt::LoaderQueue> ResouceLoader::makeQueue() {
    auto made = rt::make<rt::LoaderQueue>("loadQueen", kConnections);
    made->onChildComplete = rt::guard(this, [this](const rt::Loader& file) { onFile(file); });
    // Failures one to three put the file back at the front; the fourth is logged and the file
    // dropped without an event. The plain pointer keeps the queue from holding a share of itself.
    made->onChildFail = [queue = made.get()](rt::Loader file) {
        if (++std::any_cast<Vars&>(file.vars).retries <= kMostRetries) return queue->prepend(std::move(file));
        rt::log("[ResouceLoader] cannot load {}", rt::clipped(file.url));
    };
    made->onComplete = rt::guard(this, [this, queue = made.get()] {
        queue->unloadFinished();
        // Only the current main queue moves the phases on; the list queue, or a main queue
        // replaced by `start()`, does not match.
        if (queue == main_.get()) onQueueComplete();
    });
    return made;
}

void ResouceLoader::loadIMG(const std::string& url, std::any params) {
    if (url.empty()) return;
    main_->append(fileOf(url, url, RscEvent::LOAD_IMG_COMPLETE, std::move(params)));
    main_->load();
}

void ResouceLoader::loadQMV(const LibraryFiles& files) {
    for (const auto& [url, params] : files) {
        if (inListMode()) {
            main_->append(fileOf(params.id, url, RscEvent::LOAD_QMV_COMPLETE, params));
        } else {
            earlyFiles_.emplace_back(url, params);
        }
    }
    // Needed even when the files were held back: the main queue must complete for list mode to
    // come.
    main_->load();
}

// `startGroup()` reads both lists by one index, so unequal lengths are refused.
void ResouceLoader::appendGroup(Group& group, const Texts& ids, const Texts& urls) {
    if (ids.size() != urls.size()) {
        return rt::log("ERROR EPro.appendGroup() $id.length : {} $url.length : {}", ids.size(), urls.size());
    }
    if (!group.ids.empty()) return;
    group.ids = ids;
    group.urls = urls;
}

void ResouceLoader::start() {
    main_ = makeQueue();
    phase_ = 0;
    bytesLoaded_ = 0;
    startGroup();
}

void ResouceLoader::startGroup() {
    const Group& group = groups_[phase_];
    for (std::size_t i = 0; i < group.ids.size(); ++i)
        main_->append(fileOf(group.ids[i], group.urls[i], group.fileEvent));
    main_->load();
}

// Two map files and one explanation file make 2 * 659168 + 913500 = 2231836; after the first map
// file this gives 29. Without any files it gives 100, which also avoids dividing by zero.
int ResouceLoader::percent() const {
    long total = 0;
    for (const Group& group : groups_) total += group.estimatedFileSize * std::ssize(group.ids);
    return inListMode() || total == 0 ? 100 : static_cast<int>(100 * bytesLoaded_ / total);
}

void ResouceLoader::onFile(const rt::Loader& file) {
    const auto& vars = std::any_cast<const Vars&>(file.vars);
    if (!inListMode() && vars.eventType == groups_[phase_].fileEvent)
        bytesLoaded_ += groups_[phase_].estimatedFileSize;
    // The event only points at the file, which is unloaded once its queue completes, so listeners
    // must take what they need during the call.
    dispatchEvent(RscEvent(vars.eventType, &file, vars.record));
}

void ResouceLoader::onQueueComplete() {
    if (inListMode()) return;
    // From here on `inListMode()` speaks of the next phase, while `done` is the group that has
    // ended.
    const Group& done = groups_[phase_++];
    if (inListMode()) {
        bytesLoaded_ = 0;
        // Emptied before the call, which now appends to the main queue because list mode is on.
        if (!earlyFiles_.empty()) loadQMV(std::exchange(earlyFiles_, {}));
    } else {
        startGroup();
    }
    if (!done.ids.empty()) dispatchEvent(RscEvent(done.groupEvent));
    // Asked again because a listener of the group event may have called `start()`.
    if (inListMode()) dispatchEvent(RscEvent(RscEvent::ALL_COMPLETE));
}

void ResouceLoader::PushList(const Texts& ids, const Texts& urls, const Texts& eventTypes,
                             bool replaceQueue) {
    if (replaceQueue) stopList();
    // The shortest list decides: three ids with two event types load two files.
    for (std::size_t i = 0; i < std::min({ids.size(), urls.size(), eventTypes.size()}); ++i) {
        list_->append(fileOf(ids[i], urls[i], eventTypes[i]));
    }
    startLoadList();
}

void ResouceLoader::startLoadList() {
    if (!listStopped_) list_->load();
}

// Clearing the flag starts nothing by itself; `startLoadList()` or `PushList()` does.
void ResouceLoader::setStopLoadList(bool stop) {
    listStopped_ = stop;
    if (stop) list_->pause();
}

}  // namespace foundation
