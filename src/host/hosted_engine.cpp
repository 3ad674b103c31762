#include "host/hosted_engine.h"

#include <malloc.h>

#include "host/alert_view.h"
#include "native/stand_in/ad_card.h"

namespace fornelo {
namespace {

/// Left to itself, the C library learns to keep blocks of a picture's size, in one heap for each
/// decoding thread, and the process grows by them.
void return_large_blocks_to_the_system() {
    constexpr int large_block = 256 * 1024;
    constexpr int spare_room = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, large_block);
    mallopt(M_TRIM_THRESHOLD, spare_room);
}

}  // namespace

HostedEngine::HostedEngine(const LaunchOptions& options, const HostPorts& ports, PixelSize screen)
    : engine({.clock = ports.clock,
              .device = ports.device,
              .http = ports.http,
              .audio_output = ports.audio_output,
              .directories = {options.data, temporary_.path(), resource_directory()},
              .screen = Screen({double(screen.width), double(screen.height)}, options.insets)},
             {.renderer = ports.renderer, .codec = codec_, .typesetter = typesetter_}) {
    return_large_blocks_to_the_system();

    // Without its folder the game still plays; it only remembers nothing.
    std::error_code ignored;
    std::filesystem::create_directories(options.data, ignored);
    engine.root.add<AlertView>();
    show_ad_cards(engine.stage, stand_ins.ad_plugins.cover);
}

}  // namespace fornelo
