#pragma once

#include <any>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "foundation/download/URL.h"
#include "runtime/core/Object.h"
#include "runtime/net/Http.h"

namespace rt {
class ArmatureFactory;
class Node;
}  // namespace rt

namespace foundation {

/// Loads several files side by side, once. A file with a key is shared with every later load of that key.
class FileLoader : public rt::Object {
public:
    static constexpr int TYPE_UNKNOWN = 0;
    static constexpr int TYPE_MEDIA = 1;
    static constexpr int TYPE_BINARY = 2;
    static constexpr int TYPE_TEXT = 3;
    static constexpr int TYPE_XML = 4;

    static constexpr int STATUS_NOTEXIST = -1;
    static constexpr int STATUS_INITERROR = 0;
    static constexpr int STATUS_INIT = 1;
    static constexpr int STATUS_LOADING = 2;
    static constexpr int STATUS_COMPLETE = 3;
    static constexpr int STATUS_ERROR = 4;
    static constexpr int STATUS_DESTROYED = 5;

    /// Types by extension, in lower case.
    using TypeMap = std::map<std::string, int>;

    struct Content {
        /// The bytes or the text; empty for media.
        std::string bytes;
        /// Media is a picture or a package of armatures.
        rt::Ptr<rt::Node> picture;
        rt::Ptr<rt::ArmatureFactory> package;
    };

    /// The two operations are stored, so wrap them in `rt::guard`.
    struct Options {
        std::vector<URL> urls;
        /// Called after each file that has loaded or failed.
        std::function<void(const FileLoader&)> callback;
        /// Called before the last `callback` when a file has failed.
        rt::Callback failedFun;
        std::any param;
        /// By position; an empty or missing one is no key.
        std::vector<std::string> keys;
        /// Each file's name is its key.
        bool generateKeys = false;
        /// One for all, by position or by extension. A negative or missing one comes from the extension.
        std::variant<int, std::vector<int>, TypeMap> types = -1;
        /// A file that passes so many bytes fails as it arrives.
        std::size_t mostBytes = rt::HttpRequest::kMostBodyBytes;
    };

    static rt::Ptr<FileLoader> load(Options options);

    /// Null unless the file of this key has loaded.
    static const Content* getContent(const std::string& key);
    static rt::Ptr<rt::ArmatureFactory> getApplicationDomain(const std::string& key);
    /// The next load of these keys fetches them again.
    static void unload(const std::vector<std::string>& keys);
    static void setFileType(const std::string& extension, int type);
    static int getFileType(const URL::Part& extension, const TypeMap& typeMap = {});

    /// The loader must be shared: it keeps itself alive while it loads.
    explicit FileLoader(Options options);

    void load();
    /// Stops loading: no operation is called any more, and a file that no other loader waits for is no longer
    /// fetched. Hold a share of the loader while calling it.
    void close();

    /// Null unless file `index` has loaded, and again after the last callback.
    const Content* getContent(int index) const;
    int status() const { return status_; }
    std::vector<std::string> keys() const { return options_.keys; }
    std::vector<URL> urls() const { return options_.urls; }
    const std::any& param() const { return options_.param; }
    int length() const { return length_; }
    bool finished() const { return succeeded_ + failed_ == length_; }
    bool allSucceeded() const { return succeeded_ == length_; }
    int succeededNum() const { return succeeded_; }
    int failedNum() const { return failed_; }

private:
    struct Fetch;
    struct Shared;

    int typeOf(std::size_t index) const;
    void update();
    void release();

    Options options_;
    std::vector<rt::Ptr<Fetch>> fetches_;
    int length_;
    int status_;
    int succeeded_ = 0;
    int failed_ = 0;
};

}  // namespace foundation
