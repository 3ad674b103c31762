#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace fornelo {

struct ServerRequest {
    std::string target;  ///< Path and query, to the byte as they were sent.
    std::string host;    ///< The server's own "host:port", for addresses in a reply.

    std::string path() const { return target.substr(0, target.find('?')); }

    /// The first value of a query key, not decoded.
    std::optional<std::string> param(const std::string& key) const;
};

struct ServerReply {
    enum class Delivery {
        whole,
        cut_off,         ///< Half of the body, then the connection closes.
        never_finished,  ///< Half of the body, then nothing.
    };

    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    std::map<std::string, std::string> headers;
    Delivery delivery = Delivery::whole;

    static ServerReply redirect(const std::string& location) {
        return {.status = 302, .headers = {{"Location", location}}};
    }
};

/// Stands in for all of the game's servers: HTTPS on a free loopback port, with a certificate
/// authority of its own, and plain HTTP on another. It starts without routes (see
/// `add_default_routes`) and answers 404.
class StandInServer {
public:
    /// Runs on one of the server's threads, never two at a time.
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    /// `on_request` sees every request, in the same way as a handler.
    explicit StandInServer(std::function<void(const ServerRequest&)> on_request = {});
    ~StandInServer();

    /// A path that ends in "*" matches all that begin so. The newest matching route answers.
    void route(std::string path, Handler handler);
    void route(std::string path, ServerReply reply);

    /// From now on every route's reply passes through this, which runs like a handler.
    void tamper(std::function<void(const ServerRequest&, ServerReply&)> change);

    /// The reply to a target, without a connection.
    ServerReply reply_to(const std::string& target);

    /// The targets of the requests so far, oldest first.
    std::vector<std::string> requests() const;

    /// "127.0.0.1:port"
    std::string host() const;
    std::string url(const std::string& target) const { return "https://" + host() + target; }
    /// The same routes in plain HTTP, on a port of their own.
    std::string plain_url(const std::string& target) const;
    std::filesystem::path ca_file() const;

    /// The configuration keys that point the game at this server.
    nlohmann::json config() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace fornelo
