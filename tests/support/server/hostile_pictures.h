#pragma once

#include <string>

/// JPEGs that lie to a decoder's caller, made here with libjpeg: small on the wire, costly to
/// decode.
namespace fornelo {

/// A JPEG whose frame is of this size, after a fill byte (0xFF), which a decoder skips. Read as
/// if every 0xFF began a segment with a length, it hides the frame and leads into a comment that
/// holds a frame of 16 x 16 pixels. About 49 KB.
std::string hidden_frame_jpeg(int width, int height);

/// A progressive JPEG of one grey whose first scan of fine detail comes `repeats` times more: a
/// decoder passes over the whole picture for each, at a cost of a few dozen bytes a scan. The
/// repeats make no sense as a progression, and a decoder may say so.
std::string scan_bomb_jpeg(int side, int repeats);

/// An honest progressive JPEG of grey detail in so many scans, from 3 to 128: its bands of detail
/// come in two passes, first their higher bits and then their lowest.
std::string many_scans_jpeg(int side, int scans);

/// An honest progressive JPEG of soft colours, as a poster may be.
std::string progressive_jpeg(int width, int height);

}  // namespace fornelo
