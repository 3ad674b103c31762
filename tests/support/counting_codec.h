#pragma once

#include <atomic>

#include "host/picture_codec.h"

namespace fornelo {

/// The host's codec, counting what it is asked to do. Safe on any thread, as the codec is.
class CountingCodec : public PictureCodec {
public:
    std::optional<PictureHeader> header_of(std::string_view bytes) const override;
    std::optional<Bitmap> decode(std::string_view bytes,
                                 const DecodeRequest& request = {}) const override;

    int decodes() const { return png_decodes + jpeg_decodes; }

    mutable std::atomic<int> header_reads = 0;
    mutable std::atomic<int> png_decodes = 0;
    mutable std::atomic<int> jpeg_decodes = 0;
};

}  // namespace fornelo
