#pragma once

#include <filesystem>

namespace fornelo {

/// PEM files.
struct Certificates {
    std::filesystem::path authority;
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// Makes a new certificate authority, and a certificate from it for 127.0.0.1 and no other name.
Certificates make_certificates(const std::filesystem::path& folder);

}  // namespace fornelo
