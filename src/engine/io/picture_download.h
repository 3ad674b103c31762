#pragma once

#include <string>
#include <string_view>

#include "engine/io/network.h"
#include "engine/io/picture_shelf.h"
#include "engine/ports/image_codec.h"

namespace fornelo {

/// Whether the bytes are a whole picture of the kind that the file's name claims: a PNG for
/// ".png", a JPEG for ".jpg" or ".jpeg", intact from end to end, whose header its decoder takes
/// for a picture of a plausible size, and no longer than an honest file of so many pixels. It only
/// reads its arguments, so it may run on any thread.
bool is_whole_picture(const ImageCodec& codec, std::string_view file_name, std::string_view bytes);

/// A download that gives its file a name only when the reply is such a picture, `accept` (if set)
/// also accepts it, and the shelf has room for it. The codec and the shelf must outlive the
/// download.
Download picture_download(const ImageCodec& codec, PictureShelf& shelf, std::string url,
                          std::string filename, std::function<bool(const HttpReply&)> accept = {});

}  // namespace fornelo
