/*
 * Counts each request before passing it on to the real codec, so failed ones count too.
 */
#include "support/counting_codec.h"

namespace fornelo {

std::optional<PictureHeader> CountingCodec::header_of(std::string_view bytes) const {
    ++header_reads;
    if (std::this_thread::get_id() == maker_) {
        ++header_reads_here;
    }
    return PictureCodec::header_of(bytes);
}

std::optional<Bitmap> CountingCodec::decode(std::string_view bytes,
                                            const DecodeRequest& request) const {
    // The leading bytes decide; other formats are decoded but left out of `decodes()`.
    if (bytes.starts_with("\x89PNG")) {
        ++png_decodes;
    } else if (bytes.starts_with("\xFF\xD8")) {
        ++jpeg_decodes;
    }
    return PictureCodec::decode(bytes, request);
}

}  // namespace fornelo
