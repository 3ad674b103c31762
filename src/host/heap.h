#pragma once

namespace fornelo {

/// Makes all threads share one heap. Left to itself, the C library gives each decoding thread its
/// own, and each keeps blocks of a picture's size. Call it before any thread starts.
void use_one_heap();

}  // namespace fornelo
