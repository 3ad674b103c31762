/*
 * Wraps OpenSSL for digests, base64 text and salted AES encryption, with strings as byte buffers
 * and a failed call to the library thrown as an exception.
 */
#include "engine/io/crypto.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace fornelo {

namespace {

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* buffer_of(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int length_of(std::string_view text) {
    return static_cast<int>(text.size());
}

void require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("the cryptography library failed");
    }
}

std::string digest(const EVP_MD* kind, std::string_view bytes) {
    std::string result(EVP_MD_get_size(kind), '\0');
    require(EVP_Digest(bytes.data(), bytes.size(), buffer_of(result), nullptr, kind, nullptr));
    return result;
}

}  // namespace

std::string md5_hex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : digest(EVP_md5(), bytes)) {
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

std::string base64(std::string_view bytes) {
    // Each three bytes, or part of three, become four characters, and EVP_EncodeBlock adds a zero
    // byte: 4 bytes need 8 + 1. The resize then drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(buffer_of(text), bytes_of(bytes), length_of(bytes)));
    return text;
}

std::string encipher(std::string_view text, std::string_view passphrase) {
    const std::string secret(passphrase);
    // The salt comes from the input instead of chance, which makes the result repeatable. The zero
    // byte keeps passphrase and text apart, so "ab" with "c" and "a" with "bc" hash differently.
    const std::string salt =
        digest(EVP_sha256(), secret + '\0' + std::string(text)).substr(0, PKCS5_SALT_LEN);
    unsigned char key[EVP_MAX_KEY_LENGTH];
    unsigned char iv[EVP_MAX_IV_LENGTH];
    // One round of SHA-256 is how the enc command derives key and IV from -k without -pbkdf2;
    // another count would make the result unreadable to it.
    require(EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha256(), bytes_of(salt), bytes_of(secret),
                           length_of(secret), 1, key, iv));

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes. A text of 20 bytes gives 32: 16 from the update and 16 from the
    // final call, which must write right behind them.
    std::string blocks(text.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    require(cipher && EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key, iv));
    require(
        EVP_EncryptUpdate(cipher.get(), buffer_of(blocks), &body, bytes_of(text), length_of(text)));
    require(EVP_EncryptFinal_ex(cipher.get(), buffer_of(blocks) + body, &tail));
    blocks.resize(body + tail);
    // The enc command expects these eight characters and then the eight bytes of salt before the
    // blocks.
    return "Salted__" + salt + blocks;
}

}  // namespace fornelo
