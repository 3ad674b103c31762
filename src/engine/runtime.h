#pragma once

#include "engine/alerts.h"
#include "engine/audio/audio.h"
#include "engine/core/event_bus.h"
#include "engine/core/random.h"
#include "engine/core/system_events.h"
#include "engine/io/files.h"
#include "engine/io/network.h"
#include "engine/io/picture_shelf.h"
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
    static constexpr std::size_t picture_threads = 3;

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

    /// Blocks until the work given to both workers so far is done, for at most `limit` of real
    /// time each: a run on a virtual clock then gets its results in the same frame every time.
    void settle(std::chrono::milliseconds limit);

    /// Hands each result of both workers back up to `most` frames late, repeatably: see
    /// Worker::hold_results.
    void hold_results(std::uint64_t seed, int most);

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
    /// The downloaded pictures, within their budget on the disk.
    PictureShelf picture_shelf{files};
    /// Replies, downloads and files.
    Worker worker{errors};
    /// What the pictures being decoded hold beside their pixels. It outlives the decodes.
    DecodeMemory decode_memory;
    /// Decoding pictures, so that a slow one holds up no reply. They stand alone, so a few
    /// decode side by side.
    Worker pictures{errors, picture_threads};
    Network network;
    Audio audio;
    Alerts alerts{errors};

protected:
    /// What a frame does after the replies and the timers.
    virtual void finish_frame() {}
    virtual void before_suspend() {}

private:
    bool suspended_ = false;
};

}  // namespace fornelo
