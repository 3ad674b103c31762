/*
 * Constructs the shared modules in the order in which they need one another, configuration before
 * settings and settings before the rest, then gathers references to them in one Frame.
 */
#include "frame/frame_modules.h"

#include "frame/configuration.h"

namespace fornelo {

FrameModules::FrameModules(Runtime& runtime, const Extensions& extensions, const Build& build)
    : extensions_(extensions),
      configuration_(load_configuration(runtime.files)),
      mivora_settings_(make_settings(build, runtime.device.info(), runtime.screen, configuration_)),
      session_(runtime, mivora_settings_),
      utils_(runtime, mivora_settings_, session_, extensions.firebase),
      layout_(runtime.screen, runtime.device.info(), mivora_settings_),
      sounds_(runtime, mivora_settings_, session_),
      frame_{.runtime = runtime,
             .extensions = extensions_,
             .configuration = configuration_,
             .mivora_settings = mivora_settings_,
             .session = session_,
             .utils = utils_,
             .layout = layout_,
             .sounds = sounds_,
             .overlays = overlays_} {
    // Waits until the settings are made. Merged earlier, an overlay's `showAds` would already
    // decide which steps `make_settings` takes. The frame refers to this same object, so it sees
    // the overlay's keys.
    merge_configuration(configuration_, build.overlay);
}

}  // namespace fornelo
