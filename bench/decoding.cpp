// What decoding the largest bundled pictures costs the picture worker, opaque or not.

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "frame_meter.h"
#include "host/picture_codec.h"

namespace fornelo {
namespace {

constexpr int decodings = 40;

std::string bundled_bytes(const std::string& name) {
    // The path is relative, so the program has to be started from the folder that holds assets; a
    // file that cannot be opened gives an empty string here.
    std::ifstream file("assets/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void measure_decoding(benchmark::State& state, const std::string& name) {
    const PictureCodec codec;
    const std::string bytes = bundled_bytes(name);
    PixelSize size;
    for (auto _ : state) {
        // The file is read before the loop, so only the decoding is timed. time_of gives
        // milliseconds and SetIterationTime takes seconds, hence the division.
        state.SetIterationTime(time_of([&] { size = codec.decode(bytes).value().size; }) / 1000);
    }
    state.counters["megapixels"] = double(size.width) * size.height / 1e6;
}

// The value is not used: initialising it registers the benchmarks.
const bool decoding_registered = [] {
    for (const char* name : {"scene-1_bg-hd.png", "scene_shovel-hd.png", "menu_bg-hd.png"}) {
        add_benchmark(fmt::format("decoding/{}", name), decodings,
                      [name](auto& state) { measure_decoding(state, name); });
    }
    return true;
}();

}  // namespace
}  // namespace fornelo
