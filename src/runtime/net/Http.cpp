/*
 * Runs HTTP requests side by side on one curl multi handle and reports each result through a
 * callback. send puts each request in a Transfer and starts it; a repeated call then runs poll,
 * which drives curl, ends transfers that are finished, late or abandoned, and reports them last. A
 * request that cannot start is only marked as over, so its callback too runs from poll and not
 * inside send.
 */
#include "runtime/net/Http.h"

#include <curl/curl.h>

#include <algorithm>

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"

namespace rt {
namespace {

/// Ends an exchange that a peer keeps alive by a trickle.
constexpr std::int64_t kLongestMillis = 120'000;
/// Long enough to tell where a redirect pointed.
constexpr std::size_t kMostLoggedAddress = 200;
constexpr const char* kProtocols = "http,https";

bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

/// An address without its query, which may hold the device's ids.
std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

// One request from start to report. Curl holds pointers to this object and to its request, so it
// must stay at one address; that is why it cannot be copied and the list holds it by unique_ptr.
class Http::Transfer {
public:
    Transfer(const Object* owner, HttpRequest request, HttpCallback done)
        : owner_(owner), request_(std::move(request)), done_(guard(owner, std::move(done))) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The order matters: the handle leaves the multi handle before it is freed, and the header
        // list goes last because the handle refers to it.
        if (easy_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    void start(CURLM* multi) {
        multi_ = multi;
        if (request_.url.empty()) return end("no address");
        easy_ = curl_easy_init();
        if (!easy_) return end("cannot start a request");
        configure();
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) end("cannot start a request");
    }

    void finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Comes before the general error check, because a body stopped by onBody reaches here as a
        // mere write error.
        if (oversized_ || code == CURLE_FILESIZE_EXCEEDED)
            return end(fmt::format("the body passes {} bytes", request_.mostBytes));
        if (code != CURLE_OK) return end(curl_easy_strerror(code));
        if (status / 100 == 3) refuseRedirect(status);
        // Division drops the last two digits: 204 gives 2 and succeeds, while 302 gives 3 and ends
        // as "HTTP status 302".
        end(status / 100 == 2 ? std::string() : fmt::format("HTTP status {}", status));
    }

    void checkTime() {
        // Nobody is left to hear the answer, so the connection is closed.
        if (!over_ && owner_.expired()) return end("abandoned");
        const std::int64_t now = millis();
        // The first limit runs from the last header or body data, the second from the creation of
        // the transfer, whatever has arrived since.
        if (!over_ && (now - lastMove_ >= request_.idleMillis || now - begun_ >= kLongestMillis))
            end("timed out");
    }

    bool is(const CURL* easy) const { return easy_ == easy; }
    bool over() const { return over_; }
    void report() const {
        if (done_) done_(response_);
    }

private:
    /// What a request carries is meant for its own host alone, so no redirect is followed.
    void refuseRedirect(long status) const {
        const char* target = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &target);
        rt::log("[Http] {} answered {} towards {}; the redirect is not followed", withoutQuery(request_.url),
                status, clipped(withoutQuery(target ? target : "no address"), kMostLoggedAddress));
    }

    void configure() {
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a request would wait for a name lookup that hangs.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        if (isLoopback(request_.url)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        // Curl refuses a body whose announced length is too large; onBody counts the bytes for
        // those that announce none.
        curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.mostBytes));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        // Without a body this stays a GET; setting the post fields below makes it a POST.
        if (!request_.body) return;
        headers_ = curl_slist_append(headers_, ("Content-Type: " + request_.contentType).c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        // The explicit size lets the body hold zero bytes. Curl does not copy the data, so
        // request_ must outlive the handle.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body->data());
    }

    void end(std::string error) {
        over_ = true;
        response_.error = std::move(error);
        // A failed request hands its callback no partial body.
        if (!response_.ok()) response_.body.clear();
    }

    static std::size_t onHeader(char*, std::size_t, std::size_t count, void* self) {
        static_cast<Transfer*>(self)->lastMove_ = millis();
        return count;
    }

    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Checked before appending: with a limit of 100 and 90 bytes held, a piece of 20 is
        // refused whole. Returning less than count makes curl stop the transfer.
        if (transfer.response_.body.size() + count > transfer.request_.mostBytes) {
            transfer.oversized_ = true;
            return 0;
        }
        transfer.lastMove_ = millis();
        transfer.response_.body.append(bytes, count);
        return count;
    }

    Watch owner_;
    HttpRequest request_;
    HttpCallback done_;
    HttpResponse response_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::int64_t begun_ = millis();
    // Must stay below begun_, since members are initialised in the order of their declaration.
    std::int64_t lastMove_ = begun_;
    bool over_ = false;
    bool oversized_ = false;
};

Http& Http::getInstance() {
    return scoped<Http>();
}

Http::Http() = default;

Http::~Http() {
    // Each transfer detaches itself from multi_ as it goes, so the list is emptied while that
    // handle still exists.
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

void Http::send(const Object* owner, HttpRequest request, HttpCallback done) {
    // Curl is set up at the first request that has an address; start ends one without an address
    // before it needs the handle.
    if (!multi_ && !request.url.empty()) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    transfers_.push_back(std::make_unique<Transfer>(owner, std::move(request), std::move(done)));
    transfers_.back()->start(multi_);
    if (!poll_.pending()) poll_ = repeatedCall(this, 0, [this] { poll(); });
}

void Http::wait(int realMillis) {
    // A transfer that is already over has a result for poll to report, so waiting on the network
    // would only delay it.
    if (!multi_ || !busy() || std::ranges::any_of(transfers_, &Transfer::over)) return;
    curl_multi_poll(multi_, nullptr, 0, realMillis, nullptr);
}

void Http::poll() {
    if (multi_) {
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            for (const auto& transfer : transfers_) {
                if (transfer->is(message->easy_handle)) transfer->finish(message->data.result);
            }
        }
    }
    // Callbacks may send again, so the list is settled before any of them runs.
    std::vector<std::unique_ptr<Transfer>> ended;
    // Time is checked after curl's messages, so an answer that completes in this round wins over a
    // timeout. Moving a transfer out leaves a null, which is erased after the loop.
    for (auto& transfer : transfers_) {
        transfer->checkTime();
        if (transfer->over()) ended.push_back(std::move(transfer));
    }
    std::erase(transfers_, nullptr);
    // Cancelled before the callbacks run, so that a send from one of them can start a new repeated
    // call that stays alive.
    if (!busy()) poll_.cancel();
    for (const auto& transfer : ended) transfer->report();
}

}  // namespace rt
