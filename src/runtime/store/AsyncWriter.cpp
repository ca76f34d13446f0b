/*
 * Runs each write on a thread of its own that first waits for the one before it, while a repeating
 * timer hands finished results to their callbacks in order.
 */
#include "runtime/store/AsyncWriter.h"

#include "runtime/core/Scope.h"
#include "runtime/store/AtomicFile.h"

namespace rt {

AsyncWriter& AsyncWriter::getInstance() {
    return scoped<AsyncWriter>();
}

void AsyncWriter::write(const Object* owner, Path file, std::string bytes, Done done) {
    auto previous = busy() ? jobs_.back().result : std::shared_future<std::error_code>();
    auto work = [previous, file = std::move(file), bytes = std::move(bytes)]() mutable {
        // Emptying the captured future drops this write's hold on the earlier result.
        if (previous.valid()) std::exchange(previous, {}).wait();
        return writeFileAtomically(file, bytes);
    };
    jobs_.push_back({std::async(std::launch::async, std::move(work)), guard(owner, std::move(done))});
    if (!poll_.pending()) poll_ = repeatedCall(this, 0, [this] { report(); });
}

void AsyncWriter::wait() const {
    if (busy()) jobs_.front().result.wait();
}

void AsyncWriter::report() {
    while (busy() && jobs_.front().result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const Job job = std::move(jobs_.front());
        // The job leaves the queue before its callback runs, so busy() no longer counts it there.
        jobs_.pop_front();
        if (job.done) job.done(job.result.get());
    }
    if (!busy()) poll_.cancel();
}

}  // namespace rt
