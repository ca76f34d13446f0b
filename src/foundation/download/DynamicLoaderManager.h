#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "foundation/HashMap.h"
#include "runtime/core/Object.h"
#include "runtime/core/Timers.h"
#include "runtime/net/Http.h"

namespace foundation {

class FileLoader;

/// Fetches newer data files, strictly one after another, into the storage folder. A file is put in place only
/// when it is whole and has passed its check; the first failure ends the chain and keeps the files written.
class DynamicLoaderManager : public rt::Object {
public:
    /// Paths below `SERVER_URL`.
    static constexpr std::string_view INFOS_XML_FILE = "android_cn/res/infos_enUS.xml";
    static constexpr std::string_view FTUE_XML_FILE = "android_cn/res/ftue.xml";
    static constexpr std::string_view LEVEL_JOSN_FILE = "android_cn/res/level/";
    /// Where a newer board atlas would lie in the storage folder.
    static constexpr std::string_view REGION_AFT_FILE = "DownloadRes/game_region/";
    static constexpr std::string_view REGION_XML_FILE = "DownloadRes/game_region/";

    /// Says what makes these bytes unfit for their file; the empty text when they are fine.
    using Check = std::function<std::string(const std::string& bytes)>;

    static DynamicLoaderManager& getInstance();
    /// The server's resource folder.
    static std::string SERVER_URL();

    /// Queues a bare file name. One that is queued already gets the new address and keeps its place. A file
    /// that passes `mostBytes` is refused as it arrives, and ends the chain.
    void addURL(const std::string& name, std::string url, Check check = {},
                std::size_t mostBytes = rt::HttpRequest::kMostBodyBytes);
    /// Keeps the files of the storage folder that `isDownload` names under `mostBytes` together: a file that
    /// would pass it is not stored, and ends the chain.
    void setStorageBound(std::uintmax_t mostBytes, std::function<bool(const std::string& name)> isDownload);
    bool isEmpty() const { return queue_.isEmpty(); }

    /// Starts the chain. It ends between frames, by calling one of the two operations below once.
    void loadNext();
    void setLoadedAllComplete(rt::Callback complete) { onComplete_ = std::move(complete); }
    void setLoadFail(rt::Callback fail) { onFail_ = std::move(fail); }
    /// Fails the chain when it has not ended within so long: the file on its way and those after it are not
    /// fetched.
    void giveUpAfter(double seconds);

    /// Maps are not fetched on demand, so this does nothing.
    void startLoad(const std::vector<int>& /*mapIds*/, const rt::Callback& /*callBack*/,
                   const rt::Callback& /*loadFail*/, const rt::Callback& /*progress*/) {}

private:
    struct Source {
        std::string url;
        Check check;
        std::size_t mostBytes = 0;
    };
    struct StorageBound {
        std::uintmax_t mostBytes = 0;
        std::function<bool(const std::string& name)> isDownload;
        /// What the storage folder holds of them, by name, and in all.
        std::map<std::string, std::uintmax_t> stored;
        std::uintmax_t total = 0;
    };

    void measureStorage();
    /// Why storing so many bytes under the name would pass the bound; the empty text when it would not.
    std::string overBound(const std::string& name, std::size_t bytes) const;
    void fetch();
    void write(const std::string& name, const std::string& bytes);
    void onWritten(const std::string& name, std::size_t bytes, std::error_code error);
    void giveUp(const std::string& name, std::string_view reason);
    void end(bool succeeded);
    void onTimeUp(double seconds);

    HashMap<std::string, Source> queue_;
    std::optional<StorageBound> bound_;
    rt::Ptr<FileLoader> loader_;
    rt::Timer deadline_;
    rt::Callback onComplete_;
    rt::Callback onFail_;
    bool running_ = false;
    int refetches_ = 0;
};

}  // namespace foundation
