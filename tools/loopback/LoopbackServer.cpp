/*
 * Plays the game server on the local machine by answering HTTP requests from prepared responses. A
 * request is noted, then matched against the served paths, the gateway's command scripts and the
 * statistics path, in that order. The chosen response also says how its body is delivered: whole,
 * cut short, slowly or not at all. Requests run on the server's worker threads while the owner
 * sets up answers and reads records from its own, so both sides go through one mutex in the shared
 * state.
 */
#include "loopback/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "runtime/net/amf/Amf.h"
#include "runtime/net/amf/Envelope.h"

namespace loopback {
namespace {

using rt::Json;

constexpr const char* kAddress = "127.0.0.1";
// A silent answer blocks its worker until the server ends, so others must be left to serve further
// requests.
constexpr int kThreads = 16;
constexpr auto kTricklePause = std::chrono::milliseconds(10);
constexpr std::size_t kUnsizedPiece = 16 << 10;

/// Answers a command; `id` names the call.
using Script = std::function<Response(const std::string& id, const Json& command)>;

Response result(const std::string& id, const Json& value) {
    return {rt::amf::encodeAnswer(id + "/onResult", value)};
}

// The members are merged last, so one called "cmd" replaces the echoed value. Null members leave
// just the names.
Json echo(const Json& command, const Json& members) {
    Json reply = {{"cmd", command.at("cmd")}};
    if (command.contains("_cmd")) reply["_cmd"] = command["_cmd"];
    if (members.is_object()) reply.update(members);
    return reply;
}

}  // namespace

struct LoopbackServer::State {
    httplib::Server http;
    std::thread listener;
    int port = 0;

    // Guards the fields below it. Those above are set up by the constructor before it returns.
    std::mutex mutex;
    // Wakes silent and pausing responses early when the server stops.
    std::condition_variable wake;
    bool stopping = false;
    // The responses still to come for each path; the last one stays.
    std::map<std::string, std::vector<Response>> files;
    std::map<std::string, Script> scripts;
    std::vector<std::string> targets;
    std::vector<Json> commands;
    std::size_t trickled = 0;

    void script(const std::string& command, Script answer) {
        const std::scoped_lock lock(mutex);
        scripts[command] = std::move(answer);
    }

    // Runs with the mutex held by `handle`, and so do the scripts it calls. A script must
    // therefore not use the server's own methods that lock, as the mutex cannot be taken twice by
    // one thread.
    Response call(const std::string& packet) {
        const rt::amf::Message message = rt::amf::decodePacket(packet).at(0);
        // A packet for another target, or without exactly one argument, is refused before it is
        // recorded.
        if (message.target != "api.mobileCall" || message.body->size() != 1) return {.status = 400};
        // The reference into the vector holds because the lock keeps other calls from adding to it
        // meanwhile.
        const Json& command = commands.emplace_back(message.body->at(0));
        const auto found = scripts.find(command.value("_cmd", command.value("cmd", "")));
        // A command without a script still succeeds, with a reply that just repeats its names.
        return found != scripts.end() ? found->second(message.response, command)
                                      : result(message.response, echo(command, nullptr));
    }

    Response choose(const httplib::Request& request) {
        // Served paths come first, so a test can replace even the gateway's answer. The list must
        // hold at least one response. Given A and B, the requests get A, B, B and so on.
        if (const auto found = files.find(request.path); found != files.end()) {
            std::vector<Response>& responses = found->second;
            Response next = responses.front();
            if (responses.size() > 1) responses.erase(responses.begin());
            return next;
        }
        if (request.get_header_value("Content-Type") == rt::amf::kContentType && request.path == kGateway) {
            return call(request.body);
        }
        // A post to the gateway with another content type ends here too, with 404.
        return {.status = request.path == kStatistics ? 200 : 404};
    }

    void handle(const httplib::Request& request, httplib::Response& out) {
        std::unique_lock lock(mutex);
        // Noted before the answer is chosen, so that a request which is never answered still shows
        // up.
        targets.push_back(request.target);
        const Response response = choose(request);
        // Waiting releases the mutex, so other requests go on. Once the server stops, the handler
        // carries on and can end.
        if (response.delivery == Delivery::Silent) wake.wait(lock, [this] { return stopping; });

        const char* type = request.path == kGateway ? rt::amf::kContentType : "application/octet-stream";
        out.status = response.status;
        if (!response.location.empty()) out.set_header("Location", response.location);
        if (response.delivery == Delivery::Trickle) return trickle(response.body, type, out);
        if (response.delivery == Delivery::Unsized) return sendUnsized(response.body, type, out);
        if (response.delivery != Delivery::Cut) return out.set_content(response.body, type);
        // The full length is announced but half the body is written, 3 bytes of 7, and returning
        // false then breaks the connection. The response is captured by value, because the library
        // calls the provider after this method has returned.
        out.set_content_provider(response.body.size(), type,
                                 [response](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(response.body.data(), response.body.size() / 2);
                                     return false;
                                 });
    }

    void sendUnsized(const std::string& body, const char* type, httplib::Response& out) {
        out.set_chunked_content_provider(type, [this, body](std::size_t offset, httplib::DataSink& sink) {
            // Without a length the library cannot know the end, so `done` has to mark it. An empty
            // body ends at the first call.
            if (offset >= body.size()) {
                sink.done();
                return true;
            }
            // A body of 40000 bytes goes out as 16384, 16384 and 7232.
            const std::size_t piece = std::min(kUnsizedPiece, body.size() - offset);
            const bool sent = sink.write(body.data() + offset, piece);
            // Taken after the write, so that a slow client does not hold up other requests.
            std::unique_lock lock(mutex);
            trickled += piece;
            // The wait gives true just when the server is stopping, which ends the transfer; a
            // plain timeout asks for the next piece.
            return sent && !wake.wait_for(lock, kTricklePause, [this] { return stopping; });
        });
    }

    void trickle(const std::string& body, const char* type, httplib::Response& out) {
        // The length is announced here, so the library stops calling once the offset reaches it,
        // and no `done` is needed.
        out.set_content_provider(
            body.size(), type, [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                const bool sent = sink.write(body.data() + offset, 1);
                std::unique_lock lock(mutex);
                ++trickled;
                return sent && !wake.wait_for(lock, kTricklePause, [this] { return stopping; });
            });
    }
};

LoopbackServer::LoopbackServer(int port) : state_(std::make_unique<State>()) {
    httplib::Server& http = state_->http;
    const auto handle = [this](const httplib::Request& request, httplib::Response& out) {
        state_->handle(request, out);
    };
    http.Get(".*", handle).Post(".*", handle);
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An idle connection would hold up the server's end.
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);

    // Binding happens on the caller's thread, so a port in use is reported by the constructor and
    // `host` knows the port from the start.
    state_->port = port == 0                           ? http.bind_to_any_port(kAddress)
                   : http.bind_to_port(kAddress, port) ? port
                                                       : -1;
    if (state_->port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // The constructor then waits until the server runs, so that a client can connect at once and
    // an early `stop` is not lost.
    state_->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the lock keeps a response from missing the wake-up between its
        // test and its sleep.
        const std::scoped_lock lock(state_->mutex);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    // Sleeping responses must be woken before this, since the listener does not end until its
    // workers have finished.
    state_->http.stop();
    state_->listener.join();
}

std::string LoopbackServer::host() const {
    return kAddress + (':' + std::to_string(state_->port));
}

void LoopbackServer::serve(const std::string& path, std::vector<Response> responses) {
    const std::scoped_lock lock(state_->mutex);
    // A second call for the same path replaces what was left of the first list.
    state_->files[path] = std::move(responses);
}

void LoopbackServer::reply(const std::string& command, const Json& members) {
    replyWith(command, [members](const Json&) { return members; });
}

void LoopbackServer::replyWith(const std::string& command, std::function<Json(const Json&)> members) {
    // The function is moved into the script and runs anew for each matching command.
    state_->script(command, [members = std::move(members)](const std::string& id, const Json& request) {
        return result(id, echo(request, members(request)));
    });
}

void LoopbackServer::replyExactly(const std::string& command, const Json& value) {
    state_->script(command, [value](const std::string& id, const Json&) { return result(id, value); });
}

void LoopbackServer::fault(const std::string& command, const std::string& description) {
    state_->script(command, [description](const std::string& id, const Json&) {
        // The "/onStatus" ending marks the answer as a failure of the call, where `result` uses
        // "/onResult". The HTTP status stays 200.
        return Response{rt::amf::encodeAnswer(id + "/onStatus", {{"description", description}})};
    });
}

void LoopbackServer::neverAnswer(const std::string& command) {
    state_->script(command,
                   [](const std::string&, const Json&) { return Response{.delivery = Delivery::Silent}; });
}

std::vector<std::string> LoopbackServer::requests(const std::string& prefix) const {
    const std::scoped_lock lock(state_->mutex);
    std::vector<std::string> matching;
    for (const std::string& target : state_->targets) {
        // With `kResources` as the prefix, a request for the level file 321 comes back as
        // "level/321.json". Targets that do not match are left out.
        if (target.starts_with(prefix)) matching.push_back(target.substr(prefix.size()));
    }
    return matching;
}

std::size_t LoopbackServer::trickled() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->trickled;
}

std::vector<Json> LoopbackServer::commands() const {
    const std::scoped_lock lock(state_->mutex);
    // The caller gets a copy, which later requests do not change.
    return state_->commands;
}

}  // namespace loopback
