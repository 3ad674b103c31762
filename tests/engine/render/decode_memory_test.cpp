// The decodes under way hold no more memory together than the total, and one that alone would
// is refused.

#include "engine/render/decode_memory.h"

#include <future>

#include <gmock/gmock.h>

#include "support/server/hostile_pictures.h"
#include "support/test_engine.h"

namespace fornelo {
namespace {

constexpr std::size_t total = DecodeMemory::total;

TEST(DecodeMemory, AdmitsWithinTheTotalWaitsForRoomAndRefusesWhatIsAloneOverIt) {
    DecodeMemory memory;
    EXPECT_FALSE(memory.admit(total + 1, {}));
    auto first = memory.admit(total / 2, {});
    auto second = memory.admit(total / 2, {});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(memory.held(), total);

    auto third = std::async(std::launch::async, [&] { return memory.admit(total / 4, {}); });
    EXPECT_EQ(third.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    first.reset();
    EXPECT_TRUE(third.get());
    EXPECT_EQ(memory.held(), total / 2);

    // One that waits goes when it is stopped.
    std::stop_source stop;
    auto stopped = std::async(std::launch::async,
                              [&] { return memory.admit(total, stop.get_token()).has_value(); });
    stop.request_stop();
    EXPECT_FALSE(stopped.get());
}

TEST(DecodeMemory, LargeProgressivePostersAreDecodedOneAtATimeWithinTheTotal) {
    TestEngine rig;
    std::vector<std::shared_ptr<Texture>> posters;
    // Each holds 96 MB of coefficients while it is decoded.
    for (int poster = 0; poster < 3; ++poster) {
        const std::string name = fmt::format("poster{}.jpg", poster);
        ASSERT_TRUE(rig.engine.files.write(name, progressive_jpeg(4096, 4096)));
        posters.push_back(rig.engine.textures.load(name, Directory::documents));
    }
    ASSERT_TRUE(rig.wait_until(
        [&] {
            return std::ranges::none_of(posters,
                                        [](const auto& one) { return one->pixels_coming(); });
        },
        120'000));
    for (const auto& poster : posters) {
        EXPECT_TRUE(poster->summary());
    }
    EXPECT_GE(rig.engine.decode_memory.peak(), std::size_t(96 << 20));
    EXPECT_LE(rig.engine.decode_memory.peak(), total);
}

}  // namespace
}  // namespace fornelo
