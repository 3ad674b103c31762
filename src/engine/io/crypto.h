#pragma once

#include <string>
#include <string_view>

namespace fornelo {

/// The MD5 digest as 32 lower-case hexadecimal characters.
std::string md5_hex(std::string_view bytes);

/// The standard alphabet with "=" fill, on one line.
std::string base64(std::string_view bytes);

/// AES-256-CBC, as the bytes that `openssl enc -d -aes-256-cbc -md sha256 -k PASSPHRASE` reads.
/// The same text and passphrase always give the same bytes, so the result can serve as an id.
std::string encipher(std::string_view text, std::string_view passphrase);

}  // namespace fornelo
