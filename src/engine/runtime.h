#pragma once

#include "engine/alerts.h"
#include "engine/audio/audio.h"
#include "engine/core/event_bus.h"
#include "engine/core/random.h"
#include "engine/core/system_events.h"
#include "engine/io/files.h"
#include "engine/io/network.h"
#include "engine/ports/clock.h"
#include "engine/ports/device.h"
#include "engine/ports/image_codec.h"
#include "engine/screen.h"
#include "engine/time/timers.h"

namespace fornelo {

/// What a host gives the Runtime. It all outlives the runtime.
struct RuntimePorts {
    Clock& clock;
    Device& device;
    Http& http;
    AudioOutput& audio_output;
    const ImageCodec& codec;
    Files::Roots directories;
    Screen screen;
};

/// The half of the engine that needs no display. Rules and services ask for this, not for Engine.
class Runtime {
public:
    explicit Runtime(const RuntimePorts& ports);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    virtual ~Runtime() = default;

    /// Runs one frame. Nothing happens while the app is suspended.
    void update(Millis delta);

    /// The host's word on the app's lifecycle. Suspending twice, or resuming twice, counts once.
    void send(SystemEvent::Type type);
    bool suspended() const { return suspended_; }

    void send(const KeyEvent& key);

    Clock& clock;
    Device& device;
    const ImageCodec& codec;
    const Screen screen;
    Errors errors;
    EventBus events{errors};
    InputSignal<KeyEvent> keys;
    Timeline timeline;
    Timers timers{timeline, errors};
    Random random;
    Files files;
    Worker worker{errors};
    Network network;
    Audio audio;
    Alerts alerts{errors};

protected:
    /// What a frame does before all else.
    virtual void start_frame() {}

    /// What a frame does after the replies and the timers.
    virtual void finish_frame() {}
    virtual void before_suspend() {}

private:
    bool suspended_ = false;
};

}  // namespace fornelo
