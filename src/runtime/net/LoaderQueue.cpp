/*
 * Moves loaders from the waiting list, through a bounded number of running downloads, to the
 * finished list. `load` posts `advance`, which fills the free connections; each answer reaches
 * `finish`, which frees its connection and calls `advance` again.
 */
#include "runtime/net/LoaderQueue.h"

#include "runtime/net/UrlLoader.h"

namespace rt {

LoaderQueue::LoaderQueue(std::string name, int maxConnections)
    : name_(std::move(name)), maxConnections_(std::max(1, maxConnections)) {}

void LoaderQueue::load() {
    loading_ = true;
    post(this, [this] { advance(); });
}

double LoaderQueue::progress() const {
    const std::size_t all = finished_.size() + waiting_.size() + static_cast<std::size_t>(running_);
    return all == 0 ? 1 : static_cast<double>(finished_.size()) / static_cast<double>(all);
}

void LoaderQueue::advance() {
    if (!loading_) return;
    for (; running_ < maxConnections_ && !waiting_.empty(); waiting_.pop_front()) {
        ++running_;
        // The callback keeps a copy of the loader, because `pop_front` ends the life of this one.
        const Loader& loader = waiting_.front();
        loadUrl(this, loader.url, [this, loader](const HttpResponse& response) { finish(loader, response); });
    }
    if (running_ > 0) return;
    loading_ = false;
    if (const Callback complete = onComplete) complete();
}

void LoaderQueue::finish(Loader loader, const HttpResponse& response) {
    --running_;
    loader.rawContent = response.body;
    if (response.ok()) finished_.push_back(loader);
    // The report may destroy the queue, so only a live weak pointer allows `advance` to run.
    const Weak<LoaderQueue> self(this);
    if (const auto report = response.ok() ? onChildComplete : onChildFail) report(loader);
    if (self) advance();
}

}  // namespace rt
