#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frame.h"

namespace fornelo {

/// Which apps the device has. Where that can't be asked, every operation gives a neutral answer.
class LibInstalledApps {
public:
    template <class T>
    struct Answer {
        T value{};
        std::string_view reason;  ///< "not available", or empty when the device has answered.
    };

    explicit LibInstalledApps(Frame& frame);

    Answer<bool> is_app_installed(const std::string& package);

    /// The package ids in the device's order.
    Answer<std::optional<std::vector<std::string>>> get_installed_apps();

    void open_app(const std::string& package);
    void inline_install(const std::string& package);

private:
    bool available() const;
    std::optional<std::string> store_url(const std::string& package) const;

    Frame& frame_;
    Logger log_ = frame_.logger("LIB_INSTALLED_APPS");
    InstalledApps* extension_;
};

}  // namespace fornelo
