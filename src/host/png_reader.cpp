#include "host/png_reader.h"

#include <csetjmp>
#include <cstring>
#include <utility>

#include <png.h>

namespace fornelo {
namespace {
namespace png_file {

// No chunk that is read may take more: a picture's own chunks are streamed, not held.
constexpr png_alloc_size_t chunk_bound = 1 << 20;

struct Source {
    std::string_view bytes;
};

void read_from(png_structp png, png_bytep data, png_size_t length) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (length > source.bytes.size()) {
        png_error(png, "cut short");
    }
    std::memcpy(data, source.bytes.data(), length);
    source.bytes.remove_prefix(length);
}

void complain(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

/// A warning of damaged data: what is missing or over is filled in or dropped by libpng.
void note(png_structp png, png_const_charp) {
    *static_cast<bool*>(png_get_error_ptr(png)) = true;
}

/// One picture's reader, for the length of one call. libpng leaves an error by a jump: no C++
/// object may live in the frames between `attempt` and libpng.
class Decompression {
public:
    explicit Decompression(std::string_view bytes) : source_{bytes} {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &warned_, complain, note);
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        if (!info_) {
            return;
        }
        png_set_read_fn(png_, &source_, read_from);
        png_set_user_limits(png_, max_picture_side, max_picture_side);
        png_set_chunk_malloc_max(png_, chunk_bound);
        // Text, and whatever this reader does not know, is skipped unread: compressed text is
        // the cheapest bomb there is.
        static constexpr png_byte unwanted[] = "tEXt\0zTXt\0iTXt";
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, unwanted, 3);
    }
    Decompression(const Decompression&) = delete;
    Decompression& operator=(const Decompression&) = delete;
    ~Decompression() { png_destroy_read_struct(&png_, &info_, nullptr); }

    /// Runs a step of libpng; false when it gave up.
    template <class Step>
    bool attempt(const Step& step) {
        if (!info_ || setjmp(png_jmpbuf(png_)) != 0) {
            return false;
        }
        return step(png_, info_);
    }

    /// Whether libpng has warned since this was last asked. Its warnings of the header are of
    /// chunks beside the picture, such as a colour profile, and leave the picture whole.
    bool warned() { return std::exchange(warned_, false); }

private:
    Source source_;
    bool warned_ = false;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

std::optional<PictureHeader> read_header(Decompression& png) {
    PictureHeader header;
    const bool read = png.attempt([&header](png_structp png, png_infop info) {
        png_read_info(png, info);
        header.size = {int(png_get_image_width(png, info)), int(png_get_image_height(png, info))};
        // Each row starts with the byte that names its filter.
        header.raw_bytes = std::size_t(header.size.height) * (1 + png_get_rowbytes(png, info));
        header.decoding_bytes = header.raw_bytes;
        return true;
    });
    return read && is_plausible(header.size) ? std::optional(header) : std::nullopt;
}

/// Every kind of PNG comes out as 8-bit red, green, blue and alpha. False when the picture has no
/// transparency of its own, and so comes out opaque.
bool ask_for_rgba(png_structp png, png_infop info) {
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    const bool has_alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) ||
                           png_get_valid(png, info, PNG_INFO_tRNS);
    if (!has_alpha) {
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
    return has_alpha;
}

}  // namespace png_file
}  // namespace

std::optional<PictureHeader> png_header(std::string_view bytes) {
    png_file::Decompression png(bytes.substr(0, picture_header_room));
    return png_file::read_header(png);
}

std::optional<Bitmap> read_png(std::string_view bytes, const DecodeRequest& request) {
    png_file::Decompression png(bytes);
    const auto header = png_file::read_header(png);
    const auto room = header ? room_for(*header, request) : std::nullopt;
    if (!room) {
        return std::nullopt;
    }
    const PixelSize size = header->size;
    png.warned();
    Bitmap bitmap(size);
    const bool decoded = png.attempt([&](png_structp png, png_infop info) {
        const bool has_alpha = png_file::ask_for_rgba(png, info);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != std::size_t(size.width) * sizeof(Pixel)) {
            return false;
        }
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < size.height; ++y) {
                if (request.stop.stop_requested()) {
                    return false;
                }
                png_read_row(png, &bitmap.at(0, y).r, nullptr);
                // A row is whole after the last pass, and still in the cache.
                if (has_alpha && pass == passes - 1) {
                    bitmap.premultiply_row(y);
                }
            }
        }
        // Reads on to the end, past data that may go on beyond the last row.
        png_read_end(png, nullptr);
        return true;
    });
    if (!decoded || png.warned()) {
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace fornelo
