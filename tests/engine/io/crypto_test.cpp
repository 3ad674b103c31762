/*
 * Holds the digest and the encoding to known results, and the cipher to what the openssl command
 * makes of its output.
 */
#include "engine/io/crypto.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace fornelo {
namespace {

TEST(Crypto, DigestsAndEncodesKnownTexts) {
    EXPECT_EQ(md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5_hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(base64(""), "");
    EXPECT_EQ(base64("f"), "Zg==");
    // Bits 111110 111111 1111(00) give the values 62, 63 and 60, the last filled up with zeros.
    EXPECT_EQ(base64("\xfb\xff"), "+/8=");
    EXPECT_EQ(base64(std::string(90, '\0')), std::string(120, 'A'));
}

TEST(Crypto, TheOpensslCommandDeciphersWhatIsEnciphered) {
    // A text of exactly 16 bytes needs a whole further block of padding.
    for (const std::string text : {"", "exactly 16 bytes", "an id followed by com.example.game"}) {
        const std::string command = fmt::format(
            "text=$(echo {} | openssl enc -d -aes-256-cbc -md sha256 -a -A -k id-1 2>/dev/null)"
            " && test \"$text\" = '{}'",
            base64(encipher(text, "id-1")), text);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    EXPECT_EQ(encipher("text", "id-1"), encipher("text", "id-1"));
}

}  // namespace
}  // namespace fornelo
