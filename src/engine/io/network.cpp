#include "engine/io/network.h"

namespace fornelo {

Network::Network(Http& http, Files& files, Errors& errors)
    : http_(http), files_(files), errors_(errors) {}

Network::~Network() {
    for (const auto& [id, request] : requests_) {
        request->ended = true;
    }
    drop_ended();
}

Task Network::get(const Owner& owner, const std::string& url, Listener listener) {
    const auto request = std::make_shared<Request>();
    request->owner = owner.lifetime();
    request->listener = std::move(listener);
    requests_[http_.start(url)] = request;
    requested.emit(url);
    return Task(request);
}

Task Network::download(const Owner& owner, Download download, DownloadListener listener) {
    return get(owner, download.url, [=, this](const HttpReply& reply) {
        const bool stored = reply.ok() && !reply.response.empty() &&
                            (!download.accept || download.accept(reply)) &&
                            files_.write(download.filename, reply.response);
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
        if (request->reply && request->active() && !request->paused) {
            request->ended = true;
            if (request->listener) {
                errors_.guard("network listener", [&] { request->listener(*request->reply); });
            }
        }
    }
}

void Network::drop_ended() {
    std::erase_if(requests_, [this](const auto& entry) {
        const auto& [id, request] = entry;
        if (!request->active() && !request->reply) {
            http_.cancel(id);
        }
        return !request->active();
    });
}

}  // namespace fornelo
