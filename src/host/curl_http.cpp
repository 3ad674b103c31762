/*
 * Runs HTTP requests as transfers on one libcurl multi handle, without a thread of its own: `poll`
 * and `settle` drive them through `work`. `start` files a transfer under a rising id, `work`
 * reports each ended hop to its transfer, and `poll` hands out the finished replies and drops
 * their transfers.
 */
#include "host/curl_http.h"

#include <algorithm>
#include <utility>

#include <curl/curl.h>

#include "host/curl_transfer.h"

namespace fornelo {

struct CurlHttp::Multi {
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    ~Multi() {
        curl_multi_cleanup(handle);
        curl_global_cleanup();
    }

    CURLM* handle;
};

CurlHttp::CurlHttp(std::optional<std::filesystem::path> ca_file,
                   std::chrono::milliseconds time_limit)
    : ca_file_(std::move(ca_file)), time_limit_(time_limit), multi_(std::make_unique<Multi>()) {}

// Defined here, where `Multi` and `CurlTransfer` are complete. Members are destroyed in reverse
// order, so the transfers leave the multi handle before it is cleaned up.
CurlHttp::~CurlHttp() = default;

Http::RequestId CurlHttp::start(const std::string& url) {
    transfers_[next_id_] =
        std::make_unique<CurlTransfer>(multi_->handle, url, ca_file_, time_limit_);
    return next_id_++;
}

void CurlHttp::cancel(RequestId id) {
    transfers_.erase(id);
}

std::vector<Http::Finished> CurlHttp::poll() {
    work();
    std::vector<Finished> finished;
    for (const auto& [id, transfer] : transfers_) {
        if (transfer->finished()) {
            finished.push_back({id, transfer->take_reply()});
        }
    }
    // Nothing drives curl between the loop and this line, so exactly the transfers whose replies
    // were taken are erased.
    std::erase_if(transfers_, [](const auto& entry) { return entry.second->finished(); });
    return finished;
}

void CurlHttp::settle(std::chrono::milliseconds limit) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + limit;
    const auto settled = [this] {
        return std::all_of(transfers_.lower_bound(first_unsettled_), transfers_.end(),
                           [](const auto& entry) { return entry.second->finished(); });
    };
    // Rounding up keeps a remainder of less than a millisecond from becoming 0 and ending the wait
    // early.
    for (auto left = limit; !settled() && left > 0ms;
         left = ceil<milliseconds>(deadline - steady_clock::now())) {
        // Waiting here is running: well within a pause, so that the wait counts.
        const auto wait = std::min(left, longest_pause / 4);
        curl_multi_poll(multi_->handle, nullptr, 0, static_cast<int>(wait.count()), nullptr);
        work();
    }
    // Requests that outlasted the limit are not waited for again by a later call.
    first_unsettled_ = next_id_;
}

void CurlHttp::work() {
    // Comes before the check for no transfers, so that the clock keeps moving while idle.
    // Otherwise an idle spell of up to a second would be charged to the next request.
    count_running_time();
    if (transfers_.empty()) {
        return;
    }
    int count = 0;
    curl_multi_perform(multi_->handle, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_->handle, &count)) {
        if (message->msg == CURLMSG_DONE) {
            // The result is passed by value because `end_hop` removes the handle, after which
            // `message` may no longer be read.
            CurlTransfer::of(message->easy_handle).end_hop(message->data.result);
        }
    }
}

void CurlHttp::count_running_time() {
    using namespace std::chrono;
    const auto now = steady_clock::now();
    const auto ran = now - std::exchange(last_work_, now);
    if (ran > longest_pause) {
        return;
    }
    for (const auto& [id, transfer] : transfers_) {
        transfer->run_for(ran);
    }
}

}  // namespace fornelo
