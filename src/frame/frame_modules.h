#pragma once

#include "frame/build.h"
#include "frame/frame.h"

namespace fornelo {

/// Owns what a Frame refers to. Making it only reads the configuration; start-up then calls, each
/// in its turn, `handleErrors`, `session.load`, `init_firebase_analytics` and `sounds.set_up`.
class FrameModules {
public:
    /// Throws ConfigError.
    FrameModules(Runtime& runtime, const Extensions& extensions, const Build& build);

    Frame& frame() { return frame_; }

    /// The settings that the frame shows read-only, for the few that write into them.
    Settings& mivora_settings() { return mivora_settings_; }

private:
    Extensions extensions_;
    Json configuration_;
    Settings mivora_settings_;
    Session session_;
    Utils utils_;
    Layout layout_;
    Sounds sounds_;
    Overlays overlays_;
    Frame frame_;
};

}  // namespace fornelo
