/*
 * Feeds PictureCodec with pictures built in memory and checks the header and size it reads, the
 * premultiplied pixels it decodes and the input it turns down. write_png makes sound PNGs from a
 * PngKind through libpng, while the JPEGs and the damaged PNGs come from the support headers,
 * apart from one JPEG that the codec encodes itself. Refusal looks the same to the caller whatever
 * its cause, be it broken data, an absurd size, too much work or a requested stop: an empty
 * optional.
 */
#include "host/picture_codec.h"

#include <gmock/gmock.h>
#include <png.h>

#include "support/server/hostile_pictures.h"
#include "support/server/hostile_pngs.h"

namespace fornelo {
namespace {

using testing::Optional;

/// A PNG of 8 x 8 pixels in any of its kinds, each pixel the same bytes.
struct PngKind {
    const char* name;
    int color_type;
    int bit_depth;
    int interlace;
    // One pixel as it stands in the file: an index for a palette, two bytes for each channel at 16
    // bits. It must not be empty, because write_png takes a remainder by its size.
    std::vector<png_byte> pixel;
    Pixel decoded;  ///< Premultiplied.
};

std::string write_png(const PngKind& kind) {
    constexpr int side = 8;
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands the address of bytes back through png_get_io_ptr, so each piece it writes is
    // appended to the string.
    png_set_write_fn(
        png, &bytes,
        [](png_structp png, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(png))
                ->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, side, side, kind.bit_depth, kind.color_type, kind.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set before png_write_info, which writes it out. Entry 1 is 40, 80, 120
    // at opacity 128, so it decodes to 20, 40, 60 once premultiplied.
    if (kind.color_type == PNG_COLOR_TYPE_PALETTE) {
        const png_color palette[] = {{0, 0, 0}, {40, 80, 120}};
        const png_byte opacity[] = {255, 128};
        png_set_PLTE(png, info, palette, 2);
        png_set_tRNS(png, info, opacity, 2, nullptr);
    }
    png_write_info(png, info);
    // Depends on the channels and the depth: eight pixels of RGB take 24 bytes at 8 bits and 48 at
    // 16.
    const std::size_t row_bytes = png_get_rowbytes(png, info);
    std::vector<png_byte> row(row_bytes);
    for (std::size_t at = 0; at < row_bytes; ++at) {
        // Repeats the bytes over the row, so a single byte is enough to fill pixels of any width.
        row[at] = kind.pixel[at % kind.pixel.size()];
    }
    // All eight pointers lead to the same buffer, as the rows are equal. png_write_image makes the
    // several passes over them that an interlaced picture needs.
    std::vector<png_bytep> rows(side, row.data());
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST(PictureCodec, ReadsEveryKindOfPng) {
    // The last braces hold the result after premultiplying: 200 at opacity 128 becomes 200 * 128 /
    // 255, which is 100. The 16-bit samples repeat their byte, so cutting or scaling them to 8
    // bits gives the same value.
    const PngKind kinds[] = {
        {"rgba",
         PNG_COLOR_TYPE_RGBA,
         8,
         PNG_INTERLACE_NONE,
         {200, 100, 50, 128},
         {100, 50, 25, 128}},
        {"rgb", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, {200, 100, 50}, {200, 100, 50, 255}},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, {90}, {90, 90, 90, 255}},
        {"grey and alpha",
         PNG_COLOR_TYPE_GRAY_ALPHA,
         8,
         PNG_INTERLACE_NONE,
         {200, 128},
         {100, 100, 100, 128}},
        {"16 bits",
         PNG_COLOR_TYPE_RGB,
         16,
         PNG_INTERLACE_NONE,
         {200, 200, 100, 100, 50, 50},
         {200, 100, 50, 255}},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, {1}, {20, 40, 60, 128}},
        {"interlaced",
         PNG_COLOR_TYPE_RGB,
         8,
         PNG_INTERLACE_ADAM7,
         {200, 100, 50},
         {200, 100, 50, 255}},
        {"interlaced with alpha",
         PNG_COLOR_TYPE_RGBA,
         8,
         PNG_INTERLACE_ADAM7,
         {200, 100, 50, 128},
         {100, 50, 25, 128}},
    };
    const PictureCodec codec;
    for (const PngKind& kind : kinds) {
        const std::string bytes = write_png(kind);
        EXPECT_THAT(codec.size_of(bytes), Optional(PixelSize{8, 8})) << kind.name;
        const auto bitmap = codec.decode(bytes);
        ASSERT_TRUE(bitmap) << kind.name;
        EXPECT_EQ(bitmap->size, (PixelSize{8, 8})) << kind.name;
        EXPECT_THAT(bitmap->pixels, testing::Each(kind.decoded)) << kind.name;
    }
}

TEST(PictureCodec, ReadsTheSizeAsTheDecoderDoesAndRefusesTheAbsurd) {
    const PictureCodec codec;
    // Both sides are multiples of eight, so the blocks add nothing: 9216 bytes of pixels, and
    // 18432 while decoding.
    const std::string jpeg = progressive_jpeg(64, 48);
    // Its decoder holds two bytes for each of its three colours' coefficients.
    EXPECT_THAT(codec.header_of(jpeg),
                Optional(PictureHeader{{64, 48}, 64 * 48 * 3, true, 64 * 48 * 3 * 2}));
    // Blocks are whole: a side of 65 takes nine of them.
    EXPECT_EQ(codec.header_of(progressive_jpeg(65, 48))->decoding_bytes, 72 * 48 * 3 * 2);
    // Eight rows of a filter byte and eight pixels of red, green and blue in 16 bits each.
    const std::string png = write_png({"16 bits", PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_NONE, {1}});
    // Each row takes 49 bytes, so both counts are 392.
    EXPECT_THAT(codec.header_of(png),
                Optional(PictureHeader{{8, 8}, 8 * (1 + 8 * 6), false, 8 * (1 + 8 * 6)}));
    // Width and pixel count are limited separately: 8193 x 16 has few pixels but is too wide, and
    // 4097 x 4096 is narrower but has too many. The 4096 x 4096 picture at the end of the test
    // still passes.
    const struct {
        const char* name;
        std::string bytes;
    } refused[] = {
        {"a frame behind a fill byte", hidden_frame_jpeg(20000, 20000)},
        {"too wide", hidden_frame_jpeg(8193, 16)},
        {"too many pixels", hidden_frame_jpeg(4097, 4096)},
        {"cut inside the header", jpeg.substr(0, 100)},
        {"no picture", "<html>"},
    };
    for (const auto& [name, bytes] : refused) {
        // The two must agree, so that a picture refused by its size cannot get in through the
        // decoder.
        EXPECT_EQ(codec.size_of(bytes), std::nullopt) << name;
        EXPECT_EQ(codec.decode(bytes), std::nullopt) << name;
    }
    // What a naive reader of segments would have taken it for.
    EXPECT_THAT(codec.size_of(hidden_frame_jpeg(4096, 4096)), Optional(PixelSize{4096, 4096}));
}

TEST(PictureCodec, APictureWhoseDataItsDecoderWarnsAboutIsBroken) {
    const PictureCodec codec;
    Bitmap noise({64, 64});
    // A fixed seed gives the same noise in every run. Noise compresses badly, which makes the
    // middle of the file picture data, where the damage below is meant to land.
    std::uint32_t seed = 1;
    for (Pixel& pixel : noise.pixels) {
        // The product wraps modulo 2^32, as unsigned arithmetic does. The colours come from the
        // high bytes, because the low bits of such a generator repeat after a short cycle.
        seed = seed * 1664525 + 1013904223;
        pixel = {std::uint8_t(seed >> 24), std::uint8_t(seed >> 16), std::uint8_t(seed >> 8), 255};
    }
    const std::string jpeg = codec.encode_jpeg(noise).value();
    // The undamaged file has to decode, or the refusals below would prove nothing.
    ASSERT_TRUE(codec.decode(jpeg));
    std::string corrupt = jpeg;
    // Plants ten restart markers, four bytes apart. As at moves by four, at % 8 switches between
    // two values, for example 1 and 5, which gives D1 and D5.
    for (std::size_t at = jpeg.size() / 2; at < jpeg.size() / 2 + 40; at += 4) {
        corrupt[at] = char(0xFF);
        corrupt[at + 1] = char(0xD0 + at % 8);
    }
    std::vector<std::pair<std::string, std::string>> broken = {
        {"a JPEG cut in half, with its end marker", jpeg.substr(0, jpeg.size() / 2) + "\xFF\xD9"},
        {"a JPEG whose data is corrupt", corrupt},
    };
    for (auto& [name, png] : damaged_closes()) {
        broken.emplace_back(name, png);
    }
    for (const auto& [name, bytes] : broken) {
        EXPECT_EQ(codec.decode(bytes), std::nullopt) << name;
    }
}

TEST(PictureCodec, ScalesAJpegWhileDecodingIt) {
    const PictureCodec codec;
    const std::string jpeg = progressive_jpeg(2048, 1024);
    // The picture shrinks in steps of an eighth, here 256 x 128, to the smallest size that covers
    // at_least on both sides. A width of 257 just misses one step and gets two, 512 x 256, and so
    // does a height of 129. An empty at_least, or one larger than the picture, gives the full
    // size.
    const struct {
        PixelSize at_least;
        PixelSize decoded;
    } cases[] = {
        {{}, {2048, 1024}},      {{300, 100}, {512, 256}}, {{257, 10}, {512, 256}},
        {{600, 10}, {768, 384}}, {{100, 129}, {512, 256}}, {{4000, 4000}, {2048, 1024}},
    };
    for (const auto& [at_least, decoded] : cases) {
        const auto bitmap = codec.decode(jpeg, {.at_least = at_least});
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->size, decoded) << at_least.width << " x " << at_least.height;
    }
}

TEST(PictureCodec, GivesUpOnTooManyScansAndWhenStopped) {
    const PictureCodec codec;
    // The limit itself is allowed, and one scan more is not.
    EXPECT_TRUE(codec.decode(many_scans_jpeg(256, max_picture_scans)));
    EXPECT_EQ(codec.decode(many_scans_jpeg(256, max_picture_scans + 1)), std::nullopt);
    // This one stays ten scans below the limit and is refused all the same, so counting scans is
    // not the only guard.
    EXPECT_EQ(codec.decode(scan_bomb_jpeg(256, max_picture_scans - 10)), std::nullopt);

    std::stop_source stop;
    // Stopped before decoding begins, so the outcome does not hang on timing. JPEG and PNG are
    // tried separately, since each has its own decoder that must heed the token.
    stop.request_stop();
    EXPECT_EQ(codec.decode(progressive_jpeg(64, 64), {.stop = stop.get_token()}), std::nullopt);
    const PngKind png{"rgb", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, {1, 2, 3}, {}};
    EXPECT_EQ(codec.decode(write_png(png), {.stop = stop.get_token()}), std::nullopt);
}

}  // namespace
}  // namespace fornelo
