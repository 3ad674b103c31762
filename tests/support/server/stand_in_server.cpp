/*
 * Runs an HTTPS and a plain HTTP server over one shared `State`. Each request reaches
 * `State::answer`, which records it, tells `on_request`, finds the newest matching route, calls
 * its handler and lets `tamper` change the reply; `send` then passes the result to httplib. One
 * mutex guards the routes, the hooks and the record, so requests to both servers are answered one
 * after the other. `reply_to` takes the same path without a connection.
 */
#include "support/server/stand_in_server.h"

#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "host/directories.h"
#include "support/http_library.h"
#include "support/server/certificates.h"

namespace fornelo {

namespace {

constexpr const char* loopback = "127.0.0.1";

}  // namespace

// The server's state holds these, so they may not be in an anonymous namespace.
namespace stand_in_server {

struct Route {
    std::string pattern;
    StandInServer::Handler handler;

    bool matches(const std::string& path) const {
        return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1))
                                      : path == pattern;
    }
};

}  // namespace stand_in_server

namespace {

/// Promises more than it sends.
void send_half(const ServerReply& reply, httplib::Response& response) {
    const std::string half = reply.body.substr(0, reply.body.size() / 2);
    const bool linger = reply.delivery == ServerReply::Delivery::never_finished;
    // httplib calls this again until the promised length is sent. The first call writes the half;
    // later ones pause briefly, then return false to end the connection, or true for as long as a
    // lingering client stays.
    const auto provide = [half, linger](std::size_t sent, std::size_t, httplib::DataSink& sink) {
        if (sent < half.size()) {
            return sink.write(half.data(), half.size());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return linger && sink.is_writable();
    };
    // The length promised is that of the whole body, and at least 1, so that an empty body is left
    // unfinished too.
    response.set_content_provider(std::max<std::size_t>(reply.body.size(), 1), reply.content_type,
                                  provide);
}

void send(const ServerReply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.delivery == ServerReply::Delivery::whole) {
        response.set_content(reply.body, reply.content_type);
    } else {
        send_half(reply, response);
    }
}

}  // namespace

std::optional<std::string> ServerRequest::param(const std::string& key) const {
    // The query gets a leading '&', so that a key matches only as a whole: in "/a?my_tpl=1" there
    // is no "tpl". `min` covers a target without a query, where `substr` would otherwise throw. A
    // key without '=' counts as absent, while "tpl=" gives an empty string.
    const std::string query = '&' + target.substr(std::min(path().size() + 1, target.size()));
    const std::string introduction = '&' + key + '=';
    const std::size_t found = query.find(introduction);
    if (found == query.npos) {
        return std::nullopt;
    }
    const std::string rest = query.substr(found + introduction.size());
    return rest.substr(0, rest.find('&'));
}

struct StandInServer::State {
    ServerReply answer(const ServerRequest& request) {
        // Held while the hooks and the handler run. The mutex is recursive, so they may call
        // `route`, `tamper` or `requests` on the same thread without a deadlock.
        const std::lock_guard lock(mutex);
        requests.push_back(request.target);
        if (on_request) {
            on_request(request);
        }
        // Searches from the back, so that a test can override a default route by adding its own
        // later.
        const auto route = std::find_if(
            routes.rbegin(), routes.rend(),
            [&](const stand_in_server::Route& each) { return each.matches(request.path()); });
        if (route == routes.rend()) {
            return {.status = 404, .body = "Not found", .content_type = "text/plain"};
        }
        // A copy, since the handler may add routes.
        ServerReply reply = Handler(route->handler)(request);
        if (tamper) {
            tamper(request, reply);
        }
        return reply;
    }

    /// Starts to serve on a free port, with these routes.
    void listen(httplib::Server& server, int& port, std::thread& listener) {
        // An idle connection that is kept alive would hold up the server's end.
        server.set_keep_alive_max_count(1);
        server.set_tcp_nodelay(true);
        // The default options share ports, so that servers of parallel tests could get the same.
        server.set_socket_options([](socket_t) {});
        // Catches requests before httplib's own routing. `port` is captured by reference because
        // it is known only after the bind below, and each server passes its own, so `request.host`
        // names the port that was reached.
        server.set_pre_routing_handler([this, &port](const auto& request, auto& response) {
            send(answer({request.target, std::string(loopback) + ':' + std::to_string(port)}),
                 response);
            return httplib::Server::HandlerResponse::Handled;
        });
        port = server.bind_to_any_port(loopback);
        if (port <= 0) {
            throw std::runtime_error("the stand-in server found no port");
        }
        listener = std::thread([&server] { server.listen_after_bind(); });
        // Waits for the loop to run, so that a server destroyed at once is already there to be
        // stopped.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    // The order of these members matters: the certificates are written into the folder, and the
    // HTTPS server is built from their files.
    TemporaryDirectory folder;
    Certificates certificates = make_certificates(folder.path());
    httplib::SSLServer server{certificates.certificate.c_str(), certificates.key.c_str()};
    int port = 0;
    std::thread listener;
    httplib::Server plain_server;
    int plain_port = 0;
    std::thread plain_listener;

    std::recursive_mutex mutex;
    std::function<void(const ServerRequest&)> on_request;
    std::function<void(const ServerRequest&, ServerReply&)> tamper;
    std::vector<stand_in_server::Route> routes;
    std::vector<std::string> requests;
};

StandInServer::StandInServer(std::function<void(const ServerRequest&)> on_request)
    : state_(std::make_unique<State>()) {
    // Set before either server listens, since their threads read it.
    state_->on_request = std::move(on_request);
    state_->listen(state_->server, state_->port, state_->listener);
    state_->listen(state_->plain_server, state_->plain_port, state_->plain_listener);
}

// Both servers must stop before the joins, which wait for their loops to end. A thread left
// unjoined would terminate the program.
StandInServer::~StandInServer() {
    state_->server.stop();
    state_->plain_server.stop();
    state_->listener.join();
    state_->plain_listener.join();
}

void StandInServer::route(std::string path, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->routes.push_back({std::move(path), std::move(handler)});
}

void StandInServer::route(std::string path, ServerReply reply) {
    // Returns a fresh copy each time, so that what `tamper` changes does not stay for the next
    // request.
    route(std::move(path), [reply = std::move(reply)](const ServerRequest&) { return reply; });
}

void StandInServer::tamper(std::function<void(const ServerRequest&, ServerReply&)> change) {
    const std::lock_guard lock(state_->mutex);
    state_->tamper = std::move(change);
}

ServerReply StandInServer::reply_to(const std::string& target) {
    return state_->answer({target, host()});
}

std::vector<std::string> StandInServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

std::string StandInServer::host() const {
    return std::string(loopback) + ':' + std::to_string(state_->port);
}

std::string StandInServer::plain_url(const std::string& target) const {
    return "http://" + std::string(loopback) + ':' + std::to_string(state_->plain_port) + target;
}

std::filesystem::path StandInServer::ca_file() const {
    return state_->certificates.authority;
}

// All of the hosts are the HTTPS address. `ca_file` goes with them so that the game can verify
// this server's certificate.
nlohmann::json StandInServer::config() const {
    return {{"server_host", host()},
            {"house_ad_host", host()},
            {"gdpr_host", host()},
            {"web_site_host", host()},
            {"ca_file", ca_file().string()}};
}

}  // namespace fornelo
