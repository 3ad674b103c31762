/*
 * Assembles the engine from the caller's ports and from the temporary folder, codec and typesetter
 * held here, which are declared before the engine because its construction uses them.
 */
#include "host/hosted_engine.h"

#include "host/alert_view.h"
#include "native/stand_in/ad_card.h"

namespace fornelo {

HostedEngine::HostedEngine(const LaunchOptions& options, const HostPorts& ports, PixelSize screen)
    : engine({.clock = ports.clock,
              .device = ports.device,
              .http = ports.http,
              .audio_output = ports.audio_output,
              .codec = ports.codec ? *ports.codec : codec_,
              .directories = {options.data, temporary_.path(), resource_directory()},
              .screen = Screen({double(screen.width), double(screen.height)}, options.insets)},
             {.renderer = ports.renderer, .typesetter = typesetter_}) {
    engine.root.add<AlertView>();
    // Members are built before this body runs, so stand_ins is ready.
    show_ad_cards(engine.stage, stand_ins.ad_plugins.cover);
}

}  // namespace fornelo
