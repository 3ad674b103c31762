/*
 * Starts HTTP requests and delivers their replies to listeners from `update`. Each request waits
 * in one map under the id that the HTTP port gave it. When its reply has come, a request without a
 * read step goes straight to its listener, while one with a step moves to the worker and leaves
 * the map. A download is the second kind: its step checks the reply and writes the file.
 */
#include "engine/io/network.h"

namespace fornelo {

Network::Network(Http& http, Files& files, Worker& worker, Errors& errors)
    : http_(http), files_(files), worker_(worker), errors_(errors) {}

Network::~Network() {
    // Ending every request first lets the sweep below cancel those still on their way.
    for (const auto& [id, request] : requests_) {
        request->ended = true;
    }
    drop_ended();
}

Task Network::get(const Owner& owner, const std::string& url, Listener listener) {
    return start(owner, url, {}, std::move(listener));
}

Task Network::start(const Owner& owner, const std::string& url, Step read, Listener listener) {
    const auto request = std::make_shared<Request>();
    request->owner = owner.lifetime();
    request->read = std::move(read);
    request->listener = std::move(listener);
    requests_[http_.start(url)] = request;
    requested.emit(url);
    return Task(request);
}

Task Network::download(const Owner& owner, Download download, DownloadListener listener) {
    const auto store = [download, &files = files_](const HttpReply& reply, std::stop_token) {
        return reply.ok() && !reply.response.empty() &&
               (!download.accept || download.accept(reply)) &&
               files.write(download.filename, reply.response);
    };
    return get(owner, download.url, store,
               [listener = std::move(listener)](const HttpReply& reply, bool& stored) {
                   if (listener) {
                       listener(reply, stored);
                   }
               });
}

void Network::update() {
    drop_ended();
    for (auto& [id, reply] : http_.poll()) {
        if (const auto found = requests_.find(id); found != requests_.end()) {
            found->second->reply = std::move(reply);
        }
    }
    // A listener may add requests, which leaves this walk intact: they have no reply yet.
    for (const auto& [id, request] : requests_) {
        // A paused request keeps its reply here, for a later update to deliver.
        if (!request->reply || !request->active() || request->paused) {
            continue;
        }
        if (request->read) {
            hand_over(request);
            continue;
        }
        // Set before the call, so that the request is over even if its listener throws.
        request->ended = true;
        if (request->listener) {
            errors_.guard("network listener", [&] { request->listener(*request->reply); });
        }
    }
    // Erased only after the walk, since erasing inside it would invalidate its iterator.
    std::erase_if(requests_, [](const auto& entry) { return entry.second->handed_over; });
}

void Network::hand_over(const std::shared_ptr<Request>& request) {
    request->handed_over = true;
    // Both steps on the worker share this one reply, so its body is moved and not copied.
    const auto reply = std::make_shared<const HttpReply>(std::move(*request->reply));
    request->reply.reset();
    worker_.run(
        request, [read = request->read, reply](std::stop_token stop) { read(*reply, stop); },
        [request, reply] {
            if (request->listener) {
                request->listener(*reply);
            }
        });
}

void Network::drop_ended() {
    std::erase_if(requests_, [this](const auto& entry) {
        const auto& [id, request] = entry;
        // Without a reply the transfer is still under way and has to be stopped; with one there is
        // nothing left to cancel.
        if (!request->active() && !request->reply) {
            http_.cancel(id);
        }
        return !request->active();
    });
}

}  // namespace fornelo
