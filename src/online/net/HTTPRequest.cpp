/*
 * Builds the full address on construction, sends it once, and stores the outcome before the
 * callback sees the request.
 */
#include "online/net/HTTPRequest.h"

#include "runtime/core/Utf8.h"
#include "runtime/net/UrlLoader.h"

namespace online {

rt::Ptr<HTTPRequest> HTTPRequest::connect(Options options) {
    auto request = rt::make<HTTPRequest>(std::move(options));
    request->start();
    return request;
}

HTTPRequest::HTTPRequest(Options options) : options_(std::move(options)) {
    std::string& url = options_.url;
    // "a" continues with "?", "a?" with nothing and "a?x=1" with "&". Only values are encoded, so
    // names must already fit a URL, and a last name without a value is dropped.
    const char* joiner = url.find('?') == url.npos ? "?" : url.ends_with('?') ? "" : "&";
    for (std::size_t i = 0; i + 1 < options_.query.size(); i += 2, joiner = "&") {
        url += joiner + options_.query[i] + '=' + rt::encodeUriComponent(options_.query[i + 1]);
    }
}

void HTTPRequest::start() {
    if (std::exchange(started_, true)) return;
    rt::HttpRequest request{.url = options_.url};
    if (options_.method == METHOD_POST) request.body = options_.body;
    rt::Http::getInstance().send(
        this, std::move(request), [self = rt::share(this)](const rt::HttpResponse& response) {
            const bool isText = self->options_.format == "text";
            self->complete_ = response.ok();
            self->data_ = isText ? rt::encodeUtf8(rt::decodeUtf8(response.body)) : response.body;
            if (self->options_.callback) self->options_.callback(*self);
        });
}

}  // namespace online
