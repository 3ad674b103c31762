/*
 * Carries one request through its redirects to a reply, with one libcurl easy handle for all hops.
 * `begin_hop` checks an address and adds the handle to the multi; when the hop is over, `end_hop`
 * succeeds, fails or begins the next one. Redirects are followed here and not by libcurl, so each
 * new address passes the same checks. The time limit is shared by all hops, and every outcome is
 * left in `reply_` with `finished_` set.
 */
#include "host/curl_transfer.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

namespace fornelo {

namespace {

// `end_hop` counts before it compares, so from a count of 0 the tenth redirect is followed and the
// eleventh fails.
constexpr int max_redirects = 10;

std::string lower_case(std::string text) {
    // The parameter is unsigned because `tolower` is undefined for the negative values that a char
    // may have.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// Addresses are sent as they are written, but for the bytes that no request line may hold.
std::string escaped(const std::string& url) {
    std::string result;
    for (const unsigned char byte : url) {
        // A space becomes %20. A percent sign is kept, so an address that is already escaped is
        // not escaped twice.
        result += byte > ' ' && byte <= '~' ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return result;
}

/// In lower case; empty for a malformed address.
std::string part_of(const std::string& url, CURLUPart which) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), which, &part, 0) != CURLUE_OK) {
        return {};
    }
    // Copied before `curl_free`, since curl allocated the part. The URL handle frees itself on
    // either return.
    std::string text = lower_case(part);
    curl_free(part);
    return text;
}

/// Without a final dot.
std::string host_of(const std::string& url) {
    std::string host = part_of(url, CURLUPART_HOST);
    // "localhost." names the same host as "localhost", and the comparisons in `is_loopback` and
    // `begin_hop` expect the form without the dot.
    if (host.ends_with('.')) {
        host.pop_back();
    }
    return host;
}

bool is_loopback(const std::string& host) {
    // The prefix alone would also let "127.example.com" through, so the whole host must consist of
    // digits and dots.
    const bool numeric = host.find_first_not_of("0123456789.") == host.npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

}  // namespace

CurlTransfer::CurlTransfer(void* multi, const std::string& url,
                           const std::optional<std::filesystem::path>& ca_file,
                           std::chrono::milliseconds time_limit)
    : multi_(multi), easy_(curl_easy_init()), time_left_(time_limit) {
    // curl keeps raw pointers to this object, for `of` and `receive`, so it must stay at one
    // address as long as the handle lives.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this, ending a transfer waits for its name look-up.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    trust(ca_file);
    // Last, because it may add the handle to the multi, and the options must be set by then.
    begin_hop(url);
}

CurlTransfer::~CurlTransfer() {
    // Must precede the cleanup of the handle. It does nothing if the handle has already been taken
    // out.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
}

CurlTransfer& CurlTransfer::of(void* easy) {
    char* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *reinterpret_cast<CurlTransfer*>(transfer);
}

void CurlTransfer::run_for(std::chrono::steady_clock::duration time) {
    time_left_ -= time;
    // Time is still subtracted after the end, so without the check for `finished_` a reply waiting
    // to be collected could turn into a timeout.
    if (!finished_ && time_left_ <= std::chrono::seconds::zero()) {
        curl_multi_remove_handle(multi_, easy_);
        fail(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    }
}

void CurlTransfer::end_hop(int result) {
    // A handle can be added to a multi only when it is in none, so it has to leave before
    // `begin_hop` adds it again.
    curl_multi_remove_handle(multi_, easy_);
    char* location = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location);
    // This is how a refusal by `receive` comes back, so it is tested before the general failure.
    if (result == CURLE_WRITE_ERROR) {
        fail("Reply too large");
    } else if (result != CURLE_OK) {
        fail(curl_easy_strerror(static_cast<CURLcode>(result)));
    } else if (!location) {
        succeed();
    } else if (++redirects_ > max_redirects) {
        fail(curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS));
    } else if (secure_ && part_of(location, CURLUPART_SCHEME) == "http") {
        fail("Redirect from https to http refused");
    } else {
        begin_hop(location);
    }
}

std::size_t CurlTransfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    std::string& body = static_cast<CurlTransfer*>(transfer)->reply_.response;
    // A body of exactly `max_reply_size` bytes is accepted. The unnamed parameter is the item
    // size, which curl always gives as 1.
    if (body.size() + count > max_reply_size) {
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(bytes, count);
    return count;
}

void CurlTransfer::trust(const std::optional<std::filesystem::path>& ca_file) {
    // The system's bundle takes several frames to parse; its folder is read only as needed.
    char* system_folder = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_CAPATH, &system_folder);
    if (ca_file || system_folder) {
        // With a system folder and no `ca_file`, null switches the bundle off. With neither, the
        // default bundle stays, as nothing else would vouch for a server.
        curl_easy_setopt(easy_, CURLOPT_CAINFO, ca_file ? ca_file->c_str() : nullptr);
    }
}

void CurlTransfer::begin_hop(const std::string& url) {
    const std::string address = escaped(url);
    const std::string host = host_of(address);
    if (host.empty()) {
        fail(curl_easy_strerror(CURLE_URL_MALFORMAT));
        return;
    }
    // The top-level name "invalid" is reserved and never resolves, so such a host fails at once
    // without a look-up.
    if (host == "invalid" || host.ends_with(".invalid")) {
        fail(curl_easy_strerror(CURLE_COULDNT_RESOLVE_HOST));
        return;
    }
    secure_ = part_of(address, CURLUPART_SCHEME) == "https";
    // Drops the body that came with a redirect, so that only the last hop's is returned.
    reply_ = {};
    curl_easy_setopt(easy_, CURLOPT_URL, address.c_str());
    // Set anew for each hop, because a redirect may lead from a loopback host to another one. "*"
    // bypasses the proxy for every host.
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, is_loopback(host) ? "*" : nullptr);
    if (const CURLMcode code = curl_multi_add_handle(multi_, easy_); code != CURLM_OK) {
        fail(curl_multi_strerror(code));
    }
}

void CurlTransfer::succeed() {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
    curl_header* header = nullptr;
    // -1 asks for the headers of the last response. Names are stored in lower case, and of a
    // repeated header the last value wins.
    while ((header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header))) {
        reply_.headers[lower_case(header->name)] = header->value;
    }
    finished_ = true;
}

void CurlTransfer::fail(std::string reason) {
    // Replaces the whole reply, so a body received in part is lost and `response` holds the reason
    // instead.
    reply_ = {.isError = true, .response = std::move(reason)};
    finished_ = true;
}

}  // namespace fornelo
