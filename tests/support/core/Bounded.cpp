#include "support/Bounded.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

namespace support {
namespace {

/// What the worker hands back, and whether it has.
struct Outcome {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    std::optional<std::string> result;
};

}  // namespace

std::optional<std::string> resultWithin(unsigned seconds, const std::function<std::string()>& work) {
    // A thread of this process, not a forked child: a child holds only the forking thread, so a lock that
    // another thread (the writer, the network, the drawing) held at the fork would stay taken in it for ever.
    const auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, work] {
        std::optional<std::string> result;
        try {
            result = work();
        } catch (...) {  // as a call that never returns: the test sees nothing
        }
        const std::lock_guard hold(outcome->lock);
        outcome->result = std::move(result);
        outcome->done = true;
        outcome->ended.notify_all();
    }).detach();  // one that blocks ends with the test program, below
    std::unique_lock hold(outcome->lock);
    if (!outcome->ended.wait_for(hold, std::chrono::seconds(seconds), [&] { return outcome->done; })) {
        // The worker would run on into what the test and its harness tear down, so nothing more may run.
        std::fprintf(stderr, "a call has not returned within %u s; the test program ends here\n", seconds);
        std::fflush(nullptr);
        ::_exit(1);
    }
    return std::move(outcome->result);
}

}  // namespace support
