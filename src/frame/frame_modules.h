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

private:
    Extensions extensions_;
    Json configuration_;
    Settings mivora_settings_;
    Session session_;
    Utils utils_;
    Layout layout_;
    Sounds sounds_;
    Overlays overlays_;
    bool notifications_init_blocked_ = false;
    Frame frame_;
};

}  // namespace fornelo
