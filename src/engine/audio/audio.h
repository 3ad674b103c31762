#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/errors.h"
#include "engine/io/files.h"
#include "engine/ports/audio_output.h"

namespace fornelo {

/// Sound channels, numbered from 1.
class Audio {
public:
    Audio(AudioOutput& output, const Files& files, Errors& errors);

    /// Frees the channels whose sound has ended, and moves the fades on.
    void update(Millis delta);

    /// Silences everything while the app is in the background.
    void set_suspended(bool suspended);

    void stop(int channel);

    /// Told the file and the channel of every sound that really starts.
    Signal<const std::string&, int> started;
};

}  // namespace fornelo
