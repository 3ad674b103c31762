/*
 * Encodes JPEGs in memory with libjpeg and, for two of the four pictures, takes the result apart
 * and puts it together in another way. `encode` does all the work with libjpeg, while its callers
 * choose size, components and scans and paint the rows. `segments_of` leaves out the start and end
 * markers, so a function that joins segments again writes both itself.
 */
#include "support/server/hostile_pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <jpeglib.h>

namespace fornelo {
namespace {

constexpr unsigned char marker_start = 0xFF;
constexpr unsigned char start_of_frame = 0xC0;
constexpr unsigned char start_of_scan = 0xDA;
constexpr unsigned char comment = 0xFE;
constexpr unsigned char end_of_image = 0xD9;

// When `scans` is not empty it alone decides the order of scans, and `progressive` is not looked
// at.
struct Encoding {
    int width;
    int height;
    int components;  ///< 1 for grey, 3 for colour.
    bool progressive;
    int quality = 75;
    std::vector<jpeg_scan_info> scans = {};  ///< A progression of one's own, for grey.
};

/// Each row is made by `row_at`, which fills `components` bytes a pixel.
template <class Row>
std::string encode(const Encoding& encoding, const Row& row_at) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // This standard handler prints a fatal error and exits the process, so the calls below return
    // no failure to check.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it as it grows. Pointer and size are final only
    // after jpeg_finish_compress, and freeing the buffer is left to the caller.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(encoding.width);
    info.image_height = JDIMENSION(encoding.height);
    info.input_components = encoding.components;
    info.in_color_space = encoding.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; quality and scans come
    // after, or the defaults would overwrite them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, encoding.quality, TRUE);
    if (!encoding.scans.empty()) {
        // libjpeg keeps this pointer and makes no copy, so the script has to outlive the
        // compression.
        info.scan_info = encoding.scans.data();
        info.num_scans = int(encoding.scans.size());
    } else if (encoding.progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(std::size_t(encoding.width * encoding.components));
    while (info.next_scanline < info.image_height) {
        row_at(int(info.next_scanline), row);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// The level 128 becomes zero when JPEG centres its samples, so all coefficients are zero and the
// scans come out as small as they can be.
std::string grey(const Encoding& encoding) {
    return encode(encoding,
                  [](int, std::vector<unsigned char>& row) { std::ranges::fill(row, 128); });
}

/// A segment of a JPEG: its marker and what follows up to the next one.
struct Segment {
    unsigned char marker;
    std::string bytes;  ///< Whole, from its 0xFF; a scan with its coded data.
};

// Relies on input as `encode` makes it: no fill bytes between segments, and a length after every
// marker but the first and last.
std::vector<Segment> segments_of(std::string_view jpeg) {
    std::vector<Segment> segments;
    std::size_t at = 2;
    while (at + 1 < jpeg.size()) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (marker == end_of_image) {
            break;
        }
        // The length counts its own two bytes but not the marker, hence the 2: a length of 17
        // means a segment of 19 bytes.
        std::size_t end = at + 2 +
                          (std::size_t(static_cast<unsigned char>(jpeg[at + 2])) << 8 |
                           static_cast<unsigned char>(jpeg[at + 3]));
        if (marker == start_of_scan) {
            // Coded data runs to the next marker: 0xFF followed by neither 0 nor a restart.
            while (end + 1 < jpeg.size() &&
                   !(static_cast<unsigned char>(jpeg[end]) == marker_start && jpeg[end + 1] != 0 &&
                     (static_cast<unsigned char>(jpeg[end + 1]) & 0xF8) != 0xD0)) {
                ++end;
            }
        }
        segments.push_back({marker, std::string(jpeg.substr(at, end - at))});
        at = end;
    }
    return segments;
}

// Overwrites two bytes that must already exist, the high one first as JPEG stores numbers.
void put_16(std::string& bytes, std::size_t at, int value) {
    bytes[at] = char(value >> 8);
    bytes[at + 1] = char(value & 0xFF);
}

// Marker, length and sample precision fill bytes 0 to 4 of a frame, and the height comes before
// the width. The frame is taken by value, so one original can be given several sizes.
std::string sized_frame(std::string frame, int width, int height) {
    constexpr std::size_t height_at = 5;
    constexpr std::size_t width_at = 7;
    put_16(frame, height_at, height);
    put_16(frame, width_at, width);
    return frame;
}

}  // namespace

// Tables and scan come from a picture of 16 x 16 and only the frame states the size asked for, so
// for a larger size the coded data covers just the first blocks.
std::string hidden_frame_jpeg(int width, int height) {
    constexpr int small = 16;
    const std::vector<Segment> parts = segments_of(grey({small, small, 3, false}));
    std::string frame;
    std::string tables;
    std::string scan;
    for (const Segment& part : parts) {
        if (part.marker == start_of_frame) {
            frame = part.bytes;
        } else if (part.marker == start_of_scan) {
            scan = part.bytes;
        } else {
            tables += part.bytes;
        }
    }
    std::string jpeg = "\xFF\xD8";
    // A fill byte: to the naive reader, a segment whose length is the frame's marker and more.
    jpeg += char(marker_start);
    // The fill byte is at offset 2, and the length read after it is 0xC000: the frame's marker,
    // then the zero high byte of its length. The naive reader so lands at 2 + 2 + 49152 = 49156.
    const std::size_t naive_next =
        jpeg.size() - 1 + 2 + (std::size_t(start_of_frame) << 8 | std::uint8_t(frame[2]));
    jpeg += sized_frame(frame, width, height);
    jpeg += tables;
    // A comment that holds, where the naive reader lands, a frame of 16 x 16.
    const std::size_t content_at = jpeg.size() + 4;
    // Padding from the start of the comment's content to the landing place. Frame and tables must
    // end before that place, or the subtraction would wrap.
    std::string content(naive_next - content_at, 'x');
    // The small frame ends the comment exactly, so both ways of reading meet again at the scan.
    content += sized_frame(frame, small, small);
    jpeg += {char(marker_start), char(comment)};
    jpeg += "  ";
    // Replaces the two spaces with the length, which includes these two bytes and has to fit in 16
    // bits.
    put_16(jpeg, jpeg.size() - 2, int(content.size() + 2));
    jpeg += content;
    jpeg += scan;
    jpeg += "\xFF\xD9";
    return jpeg;
}

std::string scan_bomb_jpeg(int side, int repeats) {
    const std::vector<Segment> parts = segments_of(grey({side, side, 1, true}));
    std::string jpeg = "\xFF\xD8";
    const Segment* detail = nullptr;
    for (const Segment& part : parts) {
        jpeg += part.bytes;
        // A scan's spectral start is the byte after its one component's selector and tables.
        constexpr std::size_t spectral_start_at = 7;
        // Scans that start at 0 hold the means of the blocks, so the first one that starts higher
        // is the first of detail. The fixed offset holds because grey has one component in each
        // scan.
        if (part.marker == start_of_scan && !detail && part.bytes[spectral_start_at] != 0) {
            detail = &part;
        }
    }
    if (!detail) {
        throw std::logic_error("a progressive JPEG without a scan of detail");
    }
    for (int repeat = 0; repeat < repeats; ++repeat) {
        jpeg += detail->bytes;
    }
    return jpeg + "\xFF\xD9";
}

std::string many_scans_jpeg(int side, int scans) {
    constexpr int last_coefficient = 63;
    // The mean of each block in one scan when the count is odd, else in two; then each band of
    // detail in two, its higher bits and then its lowest.
    const bool dc_refined = scans % 2 == 0;
    // The count comes out exactly: 10 scans are 2 for the means and 4 bands twice over. With 128
    // there are 63 bands, one for each coefficient of detail, and 129 would need a 64th.
    const int bands = (scans - (dc_refined ? 2 : 1)) / 2;
    if (scans < 3 || bands > last_coefficient) {
        throw std::logic_error("no honest progression has so many scans");
    }
    std::vector<jpeg_scan_info> script;
    // A first pass has `high` 0 and leaves out the `low` lowest bits. A refining pass names in
    // `high` the bit position reached before and adds the next bit.
    const auto add = [&script](int first, int last, int high, int low) {
        script.push_back({.comps_in_scan = 1,
                          .component_index = {0},
                          .Ss = first,
                          .Se = last,
                          .Ah = high,
                          .Al = low});
    };
    add(0, 0, 0, dc_refined ? 1 : 0);
    if (dc_refined) {
        add(0, 0, 1, 0);
    }
    // Every band gets its higher bits in pass 0 before pass 1 refines any, as a refinement needs
    // the earlier pass of its band.
    for (const int pass : {0, 1}) {
        for (int band = 0; band < bands; ++band) {
            // Integer division covers coefficients 1 to 63 without gap or overlap: four bands
            // become 1 to 15, 16 to 31, 32 to 47 and 48 to 63.
            const int first = 1 + band * last_coefficient / bands;
            const int last = (band + 1) * last_coefficient / bands;
            add(first, last, pass, 1 - pass);
        }
    }
    return encode({side, side, 1, true, 90, script},
                  [side](int y, std::vector<unsigned char>& row) {
                      for (int x = 0; x < side; ++x) {
                          row[std::size_t(x)] = static_cast<unsigned char>((x * 7 + y * 13) % 251);
                      }
                  });
}

std::string progressive_jpeg(int width, int height) {
    return encode({width, height, 3, true, 85}, [width](int y, std::vector<unsigned char>& row) {
        // The highest values are 216, 150 and 192, so no channel wraps around within its byte.
        for (int x = 0; x < width; ++x) {
            row[std::size_t(x) * 3] = static_cast<unsigned char>(120 + x % 97);
            row[std::size_t(x) * 3 + 1] = static_cast<unsigned char>(90 + y % 61);
            row[std::size_t(x) * 3 + 2] = static_cast<unsigned char>(150 + (x + y) % 43);
        }
    });
}

}  // namespace fornelo
