#include "frame/server_names.h"

#include <gmock/gmock.h>

namespace fornelo {
namespace {

TEST(ServerNames, AnImageIsStoredOnlyUnderAPlainImageName) {
    EXPECT_EQ(image_file_name("host/../../icons/Cake 2.PNG"), "Cake 2.PNG");
    const std::string refused[] = {"",
                                   "host/",
                                   "host/..",
                                   "host/.png",
                                   "host/adid.json",
                                   "host/a.png?b",
                                   "..\\a.png",
                                   {"a.dat\0.png", 10},
                                   std::string(300, 'a') + ".png"};
    for (const std::string& address : refused) {
        EXPECT_EQ(image_file_name(address), std::nullopt) << address;
    }
}

TEST(ServerNames, OnlyTheExtensionOfAFileNameGainsASuffix) {
    const std::pair<std::string, std::string> cases[] = {
        {"host/a/close.png", "host/a/close-hd.png"},
        {"a.png.example/close.png", "a.png.example/close-hd.png"},
        {"host/in.png.folder/x.png.png", "host/in.png.folder/x.png-hd.png"},
        {"host/close.PNG", "host/close.PNG"},
        {"host/close.jpg", "host/close.jpg"},
        {"host/close.png/", "host/close.png/"},
        {"close.png", "close-hd.png"},
    };
    for (const auto& [address, suffixed] : cases) {
        EXPECT_EQ(with_png_suffix(address, "-hd"), suffixed) << address;
        EXPECT_EQ(with_png_suffix(address, ""), address) << address;
    }
}

}  // namespace
}  // namespace fornelo
