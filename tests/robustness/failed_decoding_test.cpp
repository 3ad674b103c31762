// A decoding that fails for want of memory costs the picture, never the game.

#include <gmock/gmock.h>

#include "host/picture_codec.h"
#include "support/kitchen_player.h"
#include "support/test_app.h"

namespace fornelo {
namespace {

/// Reads headers as the host's codec does, and fails to allocate the pixels of any picture over
/// so many of them.
class StarvedCodec : public ImageCodec {
public:
    explicit StarvedCodec(std::size_t most_pixels) : most_pixels_(most_pixels) {}

    std::optional<PictureHeader> header_of(std::string_view bytes) const override {
        return codec_.header_of(bytes);
    }

    std::optional<Bitmap> decode(std::string_view bytes,
                                 const DecodeRequest& request) const override {
        const auto size = codec_.size_of(bytes);
        if (size && std::size_t(size->width) * std::size_t(size->height) > most_pixels_) {
            throw std::bad_alloc();
        }
        return codec_.decode(bytes, request);
    }

    std::optional<std::string> encode_jpeg(const Bitmap& bitmap) const override {
        return codec_.encode_jpeg(bitmap);
    }

private:
    PictureCodec codec_;
    std::size_t most_pixels_;
};

TEST(FailedDecoding, LeavesThePictureOutAndTheGameGoesOn) {
    for (const std::size_t most_pixels : {0, 100 * 100, 400 * 400}) {
        const StarvedCodec codec(most_pixels);
        TestApp game({.codec = &codec});
        game.fail_on_error.cancel();
        game.start();
        kitchen_player::enter_kitchen(game);
        for (int frame = 0; frame < 10; ++frame) {
            game.draw_frame();
        }
        EXPECT_EQ(game.scene(), "game") << most_pixels;
        EXPECT_THAT(game.journal.values("error", "text"),
                    testing::Contains(testing::HasSubstr("std::bad_alloc")))
            << most_pixels;
    }
}

}  // namespace
}  // namespace fornelo
