/*
 * Gives each picture thread a task that waits on one shared future, which `release` makes ready
 * for all of them at once.
 */
#include "support/held_pictures.h"

namespace fornelo {

HeldPictureThreads::HeldPictureThreads(TestEngine& rig) {
    const std::shared_future<void> released = release_.get_future().share();
    for (std::size_t thread = 0; thread < Runtime::picture_threads; ++thread) {
        rig.engine.pictures.run(rig, [released](std::stop_token) { released.wait(); });
    }
}

void HeldPictureThreads::release() {
    // A promise takes a value only once, and the destructor calls this again.
    if (!std::exchange(released_, true)) {
        release_.set_value();
    }
}

}  // namespace fornelo
