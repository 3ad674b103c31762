#pragma once

#include <string>
#include <string_view>

#include "engine/io/network.h"
#include "engine/ports/image_codec.h"

namespace fornelo {

/// Whether the bytes are a whole picture of the kind that the file's name claims: a PNG for
/// ".png", a JPEG for ".jpg" or ".jpeg", intact from end to end, whose header its decoder takes
/// for a picture of a plausible size, and no longer than an honest file of so many pixels. It only
/// reads its arguments, so it may run on any thread.
bool is_whole_picture(const ImageCodec& codec, std::string_view file_name, std::string_view bytes);

/// A download that gives its file a name only when the reply is such a picture and, if `accept`
/// is set, that also accepts it. The codec must outlive the download.
Download picture_download(const ImageCodec& codec, std::string url, std::string filename,
                          std::function<bool(const HttpReply&)> accept = {});

}  // namespace fornelo
