#include "host/jpeg_reader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace fornelo {
namespace {
namespace jpeg {

// libjpeg's memory for one picture beyond its pixels: the coefficients of a progressive one of
// the largest size take 96 MB.
constexpr long memory_bound = 160L << 20;

// libjpeg scales by eighths.
constexpr unsigned eighths = 8;

/// libjpeg leaves an error by calling back, and this jumps out of it: no C++ object may live in
/// the frames between `attempt` and libjpeg.
struct Errors {
    jpeg_error_mgr base{};
    std::jmp_buf exit{};
};

struct Progress {
    jpeg_progress_mgr base{};
    std::stop_token stop;
};

void give_up(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Errors*>(info->err)->exit, 1);
}

void note(j_common_ptr info, int level) {
    // A warning is of damaged data: the decoder would go on past a cut, a corrupt segment or a
    // progression that makes no sense, filling in what it lacks. It is a broken picture here.
    if (level < 0) {
        give_up(info);
    }
}

void print_nothing(j_common_ptr) {}

/// Called between rows of blocks: each scan of a progressive picture passes over all of them.
void watch(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    const auto* progress = reinterpret_cast<Progress*>(info->progress);
    if (decompress->input_scan_number > max_picture_scans || progress->stop.stop_requested()) {
        give_up(info);
    }
}

/// One picture's decompressor, for the length of one call.
class Decompression {
public:
    Decompression(std::string_view bytes, std::stop_token stop) {
        progress_.stop = std::move(stop);
        progress_.base.progress_monitor = watch;
        info_.err = jpeg_std_error(&errors_.base);
        errors_.base.error_exit = give_up;
        errors_.base.emit_message = note;
        errors_.base.output_message = print_nothing;
        if (setjmp(errors_.exit) == 0) {
            jpeg_create_decompress(&info_);
            created_ = true;
            info_.progress = &progress_.base;
            info_.mem->max_memory_to_use = memory_bound;
            jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.data()),
                         static_cast<unsigned long>(bytes.size()));
        }
    }
    Decompression(const Decompression&) = delete;
    Decompression& operator=(const Decompression&) = delete;
    ~Decompression() {
        if (created_) {
            jpeg_destroy_decompress(&info_);
        }
    }

    /// Runs a step of libjpeg; false when it gave up. The step holds no C++ object that a jump
    /// would skip.
    template <class Step>
    bool attempt(const Step& step) {
        if (!created_ || setjmp(errors_.exit) != 0) {
            return false;
        }
        step(info_);
        return true;
    }

    jpeg_decompress_struct& info() { return info_; }

private:
    jpeg_decompress_struct info_{};
    Errors errors_;
    Progress progress_;
    bool created_ = false;
};

std::optional<PictureHeader> read_header(Decompression& jpeg) {
    const bool read =
        jpeg.attempt([](jpeg_decompress_struct& info) { jpeg_read_header(&info, TRUE); });
    const jpeg_decompress_struct& info = jpeg.info();
    const PixelSize size{int(info.image_width), int(info.image_height)};
    if (!read || !is_plausible(size)) {
        return std::nullopt;
    }
    const auto components = std::size_t(std::max(info.num_components, 1));
    const bool progressive = info.progressive_mode != FALSE;
    // Two bytes a coefficient, in whole blocks of eight by eight.
    const auto in_blocks = [](int side) { return (std::size_t(side) + 7) / 8 * 8; };
    return PictureHeader{
        .size = size,
        .raw_bytes = std::size_t(size.width) * std::size_t(size.height) * components,
        .progressive = progressive,
        .decoding_bytes =
            progressive ? in_blocks(size.width) * in_blocks(size.height) * components * 2 : 0,
    };
}

/// The fewest eighths that keep both sides at or above the least size asked for.
unsigned scale_for(PixelSize full, PixelSize at_least) {
    const auto covers = [](int side, int least, unsigned scale) {
        return (std::size_t(side) * scale + eighths - 1) / eighths >= std::size_t(least);
    };
    if (at_least.width <= 0 || at_least.height <= 0) {
        return eighths;
    }
    unsigned scale = 1;
    while (scale < eighths && !(covers(full.width, at_least.width, scale) &&
                                covers(full.height, at_least.height, scale))) {
        ++scale;
    }
    return scale;
}

}  // namespace jpeg
}  // namespace

std::optional<PictureHeader> jpeg_header(std::string_view bytes) {
    jpeg::Decompression jpeg(bytes.substr(0, picture_header_room), {});
    return jpeg::read_header(jpeg);
}

std::optional<Bitmap> read_jpeg(std::string_view bytes, const DecodeRequest& request) {
    jpeg::Decompression jpeg(bytes, request.stop);
    const auto header = jpeg::read_header(jpeg);
    jpeg_decompress_struct& info = jpeg.info();
    // Four colours would need a conversion of their own; posters are never printed.
    if (!header || info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        return std::nullopt;
    }
    const auto room = room_for(*header, request);
    if (!room) {
        return std::nullopt;
    }
    info.out_color_space = JCS_EXT_RGBA;
    info.scale_num = jpeg::scale_for(header->size, request.at_least);
    info.scale_denom = jpeg::eighths;
    if (!jpeg.attempt([](jpeg_decompress_struct& info) { jpeg_start_decompress(&info); })) {
        return std::nullopt;
    }
    Bitmap bitmap({int(info.output_width), int(info.output_height)});
    const bool decoded = jpeg.attempt([&bitmap](jpeg_decompress_struct& info) {
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = &bitmap.at(0, int(info.output_scanline)).r;
            jpeg_read_scanlines(&info, &row, 1);
        }
        // Reads on to the end, which may yet warn of damage.
        jpeg_finish_decompress(&info);
    });
    return decoded ? std::optional(std::move(bitmap)) : std::nullopt;
}

}  // namespace fornelo
