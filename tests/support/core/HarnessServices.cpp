/*
 * Lets a test answer the alert on show and wait for network and disk work, with `awaitIo()`
 * handing a both-idle condition to the polling overload.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "runtime/core/Timers.h"
#include "runtime/device/AlertView.h"
#include "runtime/net/Http.h"
#include "runtime/store/AsyncWriter.h"
#include "support/Harness.h"

namespace support {

void Harness::answerAlert(bool confirm) {
    const rt::AlertView* view = rt::Alerts::getInstance().view();
    ASSERT_TRUE(view) << "no dialog is showing";
    tap(confirm ? &view->confirmButton() : &view->cancelButton());
}

void Harness::awaitIo() {
    awaitIo([] { return !rt::Http::getInstance().busy() && !rt::AsyncWriter::getInstance().busy(); });
}

void Harness::awaitIo(const std::function<bool()>& condition) {
    // Short, since the condition may be about the server, which wakes nobody here.
    constexpr int kSliceMillis = 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        // Timers run before the condition is tested, so it sees what they did in this round.
        rt::scoped<rt::Timers>().run();
        if (condition()) return;
        // A failed assertion returns from this function alone, so the calling test goes on.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited for the network or the disk in vain";
        rt::AsyncWriter::getInstance().wait();
        rt::Http::getInstance().wait(kSliceMillis);
    }
}

}  // namespace support
