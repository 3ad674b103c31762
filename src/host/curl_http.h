#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/ports/http.h"

namespace fornelo {

class CurlTransfer;

/// HTTP and HTTPS through libcurl, with verified certificates. The work is done inside `poll`.
class CurlHttp : public Http {
public:
    /// `ca_file` is a certificate authority to trust besides the system's.
    explicit CurlHttp(std::optional<std::filesystem::path> ca_file = std::nullopt);
    ~CurlHttp() override;

    RequestId start(const std::string& url) override;
    void cancel(RequestId id) override;
    std::vector<Finished> poll() override;

    /// Blocks until the requests started since the last call have ended, for at most `limit` of
    /// real time. With it a run on a virtual clock gets its replies in the same frame every time.
    void settle(std::chrono::milliseconds limit);

private:
    struct Multi;

    void work();

    std::optional<std::filesystem::path> ca_file_;
    std::unique_ptr<Multi> multi_;
    std::map<RequestId, std::unique_ptr<CurlTransfer>> transfers_;
    RequestId next_id_ = 0;
    RequestId first_unsettled_ = 0;
};

}  // namespace fornelo
