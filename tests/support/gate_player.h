#pragma once

#include "support/test_engine.h"

/// Answers the grown-up gate by touches, as a grown-up would.
namespace fornelo::gate_player {

/// Taps a key or a button of the open gate: "7", "back", "continue", "cancel", "cancel_big".
void press(TestEngine& game, const std::string& key);

/// Types the sum that the open gate asks for, without confirming it.
void type_answer(TestEngine& game);

}  // namespace fornelo::gate_player
