#pragma once

#include <any>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Timers.h"
#include "runtime/net/Http.h"

namespace rt {

/// One file of a `LoaderQueue`.
struct Loader {
    std::string name;
    std::string url;
    /// Values of the caller's, which come back with the finished loader.
    std::any vars;
    /// The bytes, once they have been loaded.
    std::string rawContent;
};

/// Loads files (see `loadUrl`) in order, a few at a time. A file added while the queue is loading is loaded
/// too.
class LoaderQueue : public Object {
public:
    LoaderQueue(std::string name, int maxConnections);

    std::function<void(const Loader&)> onChildComplete;
    std::function<void(const Loader&)> onChildFail;
    /// Every file has been loaded or has failed.
    Callback onComplete;

    void append(Loader loader) { waiting_.push_back(std::move(loader)); }
    void prepend(Loader loader) { waiting_.push_front(std::move(loader)); }

    /// Starts or resumes the queue, or puts a free connection to work.
    void load();
    /// Starts no further file until `load`.
    void pause() { loading_ = false; }
    /// Lets go of the loaded files and their content.
    void unloadFinished() { finished_.clear(); }

    const std::string& name() const { return name_; }
    bool isLoading() const { return loading_; }
    const std::vector<Loader>& finished() const { return finished_; }
    /// The share of the files that have been loaded, 0 to 1.
    double progress() const;

private:
    void advance();
    void finish(Loader loader, const HttpResponse& response);

    std::string name_;
    int maxConnections_;
    int running_ = 0;
    bool loading_ = false;
    std::deque<Loader> waiting_;
    std::vector<Loader> finished_;
};

}  // namespace rt
