#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Which names from a server may become files. No state file of the app has an image's extension,
/// so an image can lie beside them; anything else needs a folder of its own.
namespace fornelo {

/// The text after the last "/"; all of it when there is none.
std::string_view last_segment(std::string_view address);

/// One visible file in the directory where it is used: no folder part, no control character.
bool is_plain_file_name(std::string_view name);

/// The name under which the image at this address is stored: its last segment, provided that this
/// is a plain file name that ends in ".png", ".jpg" or ".jpeg".
std::optional<std::string> image_file_name(std::string_view address);

/// The address with `suffix` put before the ".png" that ends its file name, as a screen's twin of
/// the picture is named; the same address when its file name ends otherwise.
std::string with_png_suffix(std::string_view address, std::string_view suffix);

}  // namespace fornelo
