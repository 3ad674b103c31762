#pragma once

#include "kitchen/pizza/pizza.h"

namespace fornelo {

/// Turns everything that has bake phases from raw to baked. The dough and the last hundred
/// toppings fade through their phases in `bake_time`; the rest, buried under them, switch at once.
void bake_items(Pizza& pizza, Millis bake_time);

}  // namespace fornelo
