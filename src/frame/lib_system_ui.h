#pragma once

#include "frame/frame.h"

namespace fornelo {

/// Asks for Android's immersive mode to be applied again.
struct SetAndroidSystemUiVisibility {
    static constexpr std::string_view name = "setAndroidSystemUiVisibility";
};

/// Keeps Android's system bars hidden from its making on: they come back with every alert and
/// every resume.
class LibSystemUi : private Owner {
public:
    explicit LibSystemUi(const Frame& frame);

private:
    void apply();

    Device& device_;
    Logger log_;
};

}  // namespace fornelo
