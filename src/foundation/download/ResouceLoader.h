#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "foundation/download/RscEvent.h"
#include "runtime/core/EventDispatcher.h"

namespace foundation {

/// The download queue of pictures and library files; it announces each with an `RscEvent` and tries each four
/// times. It works through the map group and the explanation group first, and is in list mode from then on.
class ResouceLoader : public rt::EventDispatcher {
public:
    using Texts = std::vector<std::string>;
    /// Addresses with their request records.
    using LibraryFiles = std::vector<std::pair<std::string, LoadParams>>;

    static ResouceLoader& getInstance();
    ResouceLoader();

    void loadIMG(const std::string& url, std::any params);
    /// Files that are asked for early wait for list mode, which they bring about.
    void loadQMV(const LibraryFiles& files);

    /// Each group can be filled once.
    void appendQMVByMapURL(const Texts& ids, const Texts& urls) { appendGroup(groups_[0], ids, urls); }
    void appendQMVExplainURL(const Texts& ids, const Texts& urls) { appendGroup(groups_[1], ids, urls); }
    /// Loads the groups, one after the other, in a fresh main queue.
    void start();
    /// Starts no further file of the main queue until something is asked for again.
    void pause() { main_->pause(); }
    /// The share of the groups' estimated bytes that has arrived, 0 to 100.
    int percent() const;

    /// Loads files in a queue of their own; each is announced with its event type and then unloaded.
    void PushList(const Texts& ids, const Texts& urls, const Texts& eventTypes, bool replaceQueue = false);
    void startLoadList();
    void stopList() { list_ = makeQueue(); }
    /// While set, the list queue waits.
    void setStopLoadList(bool stop);
    void addLoadList() {}

private:
    struct Group {
        std::string_view fileEvent;
        std::string_view groupEvent;
        long estimatedFileSize;
        Texts ids;
        Texts urls;
    };

    rt::Ptr<rt::LoaderQueue> makeQueue();
    void appendGroup(Group& group, const Texts& ids, const Texts& urls);
    void startGroup();
    void onFile(const rt::Loader& file);
    void onQueueComplete();
    bool inListMode() const { return phase_ == groups_.size(); }

    std::array<Group, 2> groups_{{{RscEvent::APPEND_MAP, RscEvent::GROUP_MAP, 659168},
                                  {RscEvent::APPEND_EXPLAIN, RscEvent::GROUP_EXPLAIN, 913500}}};
    /// The index of the group at work.
    std::size_t phase_ = 0;
    long bytesLoaded_ = 0;
    bool listStopped_ = false;
    LibraryFiles earlyFiles_;
    rt::Ptr<rt::LoaderQueue> main_;
    rt::Ptr<rt::LoaderQueue> list_;
};

}  // namespace foundation
