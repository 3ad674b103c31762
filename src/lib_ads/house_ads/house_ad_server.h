#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frame.h"

namespace fornelo {

/// The installed apps in the server's short form, "m.a;d.b;org.c": as many as fit in an address.
std::string packages_text(const std::vector<std::string>& packages, const Logger& log);

/// The addresses of the house-ad server, and how this installation names itself in them.
/// The server expects every value verbatim, without percent-encoding.
class HouseAdServer {
public:
    HouseAdServer(const Frame& frame, const std::optional<std::string>& ADID);

    /// What every request about this product's ads begins with.
    std::string request_url(const std::string& app_id) const;

    std::string referrer_url() const;

    /// The install id followed by an app's package id, enciphered with the install id.
    std::string asku(std::string_view sku) const;

    /// What a creative request says of the installed apps; empty when there are none.
    std::string installed_apps_query(const std::vector<std::string>& packages) const;

    const std::string install_id;
    const std::string aaid = asku("");

private:
    const Frame& frame_;
    const std::string base_url_;
    const bool encode_packages_;
    Logger log_ = frame_.logger("LIB_ADS_MIVORA");
};

}  // namespace fornelo
