#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "foundation/HashMap.h"
#include "runtime/core/Object.h"
#include "runtime/core/Timers.h"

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

    /// Queues a bare file name. One that is queued already gets the new address and keeps its place.
    void addURL(const std::string& name, std::string url, Check check = {});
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
    };

    void fetch();
    void write(const std::string& name, const std::string& bytes);
    void onWritten(const std::string& name, std::error_code error);
    void giveUp(const std::string& name, std::string_view reason);
    void end(bool succeeded);
    void onTimeUp(double seconds);

    HashMap<std::string, Source> queue_;
    rt::Ptr<FileLoader> loader_;
    rt::Timer deadline_;
    rt::Callback onComplete_;
    rt::Callback onFail_;
    bool running_ = false;
    int refetches_ = 0;
};

}  // namespace foundation
