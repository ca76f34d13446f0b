#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace online {

/// A plain web request. It keeps itself alive until it has ended, so it must be shared.
class HTTPRequest : public rt::Object {
public:
    static constexpr std::string_view METHOD_GET = "GET";
    static constexpr std::string_view METHOD_POST = "POST";
    /// Hears success and failure alike; `isComplete` tells them apart. Wrap it in `rt::guard`.
    using Callback = std::function<void(const HTTPRequest&)>;

    struct Options {
        std::string url;
        /// Name, value, name, value, ...
        std::vector<std::string> query;
        std::string_view method = METHOD_GET;
        Callback callback;
        std::string body;
        /// "text" gives valid UTF-8; any other format gives the bytes as they came.
        std::string format = "text";
        std::any context;
    };

    /// Makes a request and starts it.
    static rt::Ptr<HTTPRequest> connect(Options options);

    explicit HTTPRequest(Options options);

    /// A second call does nothing.
    void start();

    bool isComplete() const { return complete_; }
    /// The address with its query.
    const std::string& url() const { return options_.url; }
    const std::string& data() const { return data_; }
    const std::any& context() const { return options_.context; }

private:
    Options options_;
    std::string data_;
    bool started_ = false;
    bool complete_ = false;
};

}  // namespace online
