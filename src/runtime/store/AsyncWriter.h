#pragma once

#include <deque>
#include <functional>
#include <future>
#include <string>
#include <system_error>

#include "runtime/core/Files.h"
#include "runtime/core/Timers.h"

namespace rt {

/// Replaces files atomically, in the order asked, without holding up the loop. Writes that were asked for
/// are finished before the application ends.
class AsyncWriter : public Object {
public:
    using Done = std::function<void(std::error_code)>;

    static AsyncWriter& getInstance();

    /// `done` gets the error, if any, between frames.
    void write(const Object* owner, Path file, std::string bytes, Done done);

    bool busy() const { return !jobs_.empty(); }
    /// Blocks until the oldest write has ended. The next turn of the loop reports it.
    void wait() const;

private:
    struct Job {
        std::shared_future<std::error_code> result;
        Done done;
    };

    void report();

    std::deque<Job> jobs_;
    Timer poll_;
};

}  // namespace rt
