#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fornelo {

struct HttpReply {
    bool isError = false;  ///< No whole reply came; `response` then says why.
    int status = 0;
    std::map<std::string, std::string> headers;  ///< By lower-case name.
    std::string response;

    /// A whole reply with status 200 or 304.
    bool ok() const { return !isError && (status == 200 || status == 304); }

    /// The header of this lower-case name, or the empty text.
    std::string header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

/// HTTP GET that never blocks.
class Http {
public:
    using RequestId = std::uint64_t;

    struct Finished {
        RequestId id;
        HttpReply reply;
    };

    virtual ~Http() = default;

    virtual RequestId start(const std::string& url) = 0;
    virtual void cancel(RequestId id) = 0;

    /// The requests that have ended since the last call, in the order of their start.
    virtual std::vector<Finished> poll() = 0;
};

}  // namespace fornelo
