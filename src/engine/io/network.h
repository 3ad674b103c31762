#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/errors.h"
#include "engine/core/worker.h"
#include "engine/io/files.h"
#include "engine/ports/http.h"

namespace fornelo {

struct Download {
    std::string url;
    std::string filename;  ///< In the documents directory; its folder must be there.

    /// When set, it is asked about a good reply before that is stored. It is called on the
    /// engine's worker thread, off the frame, so it may take its time (a full decode is fine), but
    /// it must only read the reply and objects that are safe to use from any thread.
    std::function<bool(const HttpReply&)> accept;
};

/// Requests that are bound to an owner. A listener is called once, in a later frame, and never
/// after its request was cancelled or its owner ended.
class Network {
    /// What a reader returns, with or without a stop token.
    template <class Read>
    struct ReadResult : std::invoke_result<Read, const HttpReply&> {};
    template <std::invocable<const HttpReply&, std::stop_token> Read>
    struct ReadResult<Read> : std::invoke_result<Read, const HttpReply&, std::stop_token> {};

public:
    using Listener = std::function<void(const HttpReply&)>;
    using DownloadListener = std::function<void(const HttpReply&, bool stored)>;

    /// Turns a reply into what its listener needs, off the frame: it runs on the worker's thread
    /// (see Worker for what it may use), and must leave the frame little to do. A long one stops
    /// soon after its stop token is asked, by a cancel or a quit: what it returns then is dropped.
    template <class Value>
    using Reader = std::function<Value(const HttpReply&, std::stop_token)>;

    template <class Value>
    using ReadListener = std::function<void(const HttpReply&, Value&)>;

    Network(Http& http, Files& files, Worker& worker, Errors& errors);
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;
    ~Network();

    /// Without a listener the reply is dropped.
    Task get(const Owner& owner, const std::string& url, Listener listener = {});

    /// The reply goes through `read` on the worker, and the listener hears both in a later frame.
    /// Cancelling the task stops either step. A reader that is quick may leave out the stop token.
    template <class Read, class Value = typename ReadResult<Read>::type>
    Task get(const Owner& owner, const std::string& url, Read read,
             std::type_identity_t<ReadListener<Value>> listener) {
        const auto value = std::make_shared<std::optional<Value>>();
        return start(
            owner, url,
            [read = reader<Value>(std::move(read)), value](
                const HttpReply& reply, std::stop_token stop) { *value = read(reply, stop); },
            [this, listener = std::move(listener), value](const HttpReply& reply) {
                listener(reply, **value);
                // What the listener left of it may be a large tree, which takes a while to free.
                worker_.dispose(std::move(**value));
            });
    }

    /// Stores the reply only when it is whole, not empty, has status 200 or 304 and is accepted.
    /// Otherwise a file of that name stays as it was. The check and the write happen off the
    /// frame; the listener hears of them in a later frame.
    Task download(const Owner& owner, Download download, DownloadListener listener = {});

    /// Delivers the replies that have come, and lets go of cancelled requests.
    void update();

    /// Told the address of every request.
    Signal<const std::string&> requested;

private:
    template <class Value, class Read>
    static Reader<Value> reader(Read read) {
        if constexpr (std::is_invocable_v<Read, const HttpReply&, std::stop_token>) {
            return read;
        } else {
            return [read = std::move(read)](const HttpReply& reply, std::stop_token) {
                return read(reply);
            };
        }
    }

    using Step = std::function<void(const HttpReply&, std::stop_token)>;

    struct Request : TaskState {
        Step read;  ///< On the worker, before the listener; may be empty.
        Listener listener;
        std::optional<HttpReply> reply;
        bool handed_over = false;  ///< To the worker.
    };

    Task start(const Owner& owner, const std::string& url, Step read, Listener listener);
    void hand_over(const std::shared_ptr<Request>& request);
    void drop_ended();

    Http& http_;
    Files& files_;
    Worker& worker_;
    Errors& errors_;
    std::map<Http::RequestId, std::shared_ptr<Request>> requests_;
};

}  // namespace fornelo
