/*
 * Stands in for the network and the loudspeaker. A request's id is its index in requests, so that
 * list must not be cleared or reordered while ids are in use. answer closes a request and queues
 * its reply, which the next poll hands over once.
 */
#include "support/fake_ports.h"

#include <utility>

namespace fornelo {

Http::RequestId FakeHttp::start(const std::string& url) {
    requests.push_back({url});
    return requests.size() - 1;
}

std::vector<Http::Finished> FakeHttp::poll() {
    return std::exchange(finished_, {});
}

bool FakeHttp::answer(std::string_view part, HttpReply reply) {
    for (RequestId id = 0; id < requests.size(); ++id) {
        // A request that was answered or cancelled is closed, so a second answer for the same
        // address goes to the next open one.
        if (requests[id].open && requests[id].url.find(part) != std::string::npos) {
            requests[id].open = false;
            finished_.push_back({id, std::move(reply)});
            return true;
        }
    }
    return false;
}

std::unique_ptr<SoundData> FakeAudioOutput::decode(const std::filesystem::path&) {
    struct OneSecond : SoundData {
        Millis duration() const override { return 1000; }
    };
    return std::make_unique<OneSecond>();
}

}  // namespace fornelo
