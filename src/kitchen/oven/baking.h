#pragma once

#include "kitchen/pizza/pizza.h"

namespace fornelo {

/// Turns everything that has bake phases from raw to baked. The dough and the last hundred
/// toppings fade through their phases in `bake_time`; the rest, buried under them, switch at once.
/// `on_baked` is called 100 ms after the dough has reached its last phase.
void bake_items(Pizza& pizza, Millis bake_time, Callback on_baked);

}  // namespace fornelo
