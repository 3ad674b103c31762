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

}  // namespace
}  // namespace fornelo
