#pragma once

#include <atomic>
#include <thread>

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
    /// Those done on the thread that made the codec: a test's frame.
    mutable std::atomic<int> header_reads_here = 0;
    mutable std::atomic<int> png_decodes = 0;
    mutable std::atomic<int> jpeg_decodes = 0;

private:
    const std::thread::id maker_ = std::this_thread::get_id();
};

}  // namespace fornelo
