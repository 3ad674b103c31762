#pragma once

#include "engine/display/display_object.h"
#include "lib_ads/house_ads/layout_template.h"

namespace fornelo {

void apply_custom_params(DisplayObject& element, const CustomParams& params);

/// Makes an image or a rectangle swell and shrink for as long as it lives; others stay as they are.
void animate_action_button(DisplayObject& element);

}  // namespace fornelo
