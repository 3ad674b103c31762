#pragma once

#include "engine/runtime.h"
#include "frame/layout.h"
#include "frame/logger.h"
#include "frame/overlays.h"
#include "frame/session.h"
#include "frame/settings.h"
#include "frame/sounds.h"
#include "frame/utils.h"
#include "native/extensions.h"

namespace fornelo {

/// What the screens and services share. They take it in their constructors; it outlives them all.
struct Frame {
    /// A module's debug log: `Logger log_ = frame_.logger("LIB_CMP");`
    Logger logger(std::string tag) const { return {runtime, mivora_settings, std::move(tag)}; }

    const DeviceInfo& device() const { return runtime.device.info(); }

    Runtime& runtime;
    const Extensions& extensions;

    /// All of config/*.json and the launch's overlay, for keys that are not build settings.
    const Json& configuration;

    /// Remote configuration and the development-machine overrides write into it, through the
    /// `Settings&` that start-up hands them; a read sees their latest values.
    const Settings& mivora_settings;
    Session& session;
    Utils& utils;
    const Layout& layout;
    Sounds& sounds;
    Overlays& overlays;
};

}  // namespace fornelo
