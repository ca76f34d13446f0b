#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Timers.h"

namespace rt {

struct HttpRequest {
    /// An http or https address, sent as it is written. An empty one fails without touching the network.
    std::string url;
    /// With a body the request is a POST.
    std::optional<std::string> body;
    std::string contentType = "application/x-www-form-urlencoded";
    /// The exchange is abandoned when nothing has moved for so long.
    std::int64_t idleMillis = 10'000;
    /// A body that passes so many bytes is refused as it arrives: at once when it announces its length.
    std::size_t mostBytes = kMostBodyBytes;

    static constexpr std::size_t kMostBodyBytes = 16 << 20;
};

struct HttpResponse {
    /// Why the exchange failed: no connection, silence, a cut or oversized body, a status other than 2xx.
    std::string error;
    std::string body;

    bool ok() const { return error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Runs any number of HTTP exchanges side by side without blocking the loop or the exit. Time-outs follow the
/// application's clock.
class Http : public Object {
public:
    static Http& getInstance();

    Http();
    ~Http() override;

    /// Starts an exchange. `done`, which may be empty, is called once, between frames. When `owner` dies
    /// first, the exchange is dropped.
    void send(const Object* owner, HttpRequest request, HttpCallback done);

    bool busy() const { return !transfers_.empty(); }
    /// Blocks until a connection has something to do, but no longer than `realMillis`.
    void wait(int realMillis);

private:
    class Transfer;

    void poll();

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    Timer poll_;
};

}  // namespace rt
