#pragma once

#include <memory>

#include "engine/display/display_object.h"
#include "lib_ads/house_ads/layout_template.h"

namespace fornelo {

class Engine;
class Texture;

void apply_custom_params(DisplayObject& element, const CustomParams& params);

/// A white rectangle of this size whose edges a blur that reaches `radius` units has softened, as
/// if there were nothing beyond them: tint it to colour it. It is small, since it has no detail.
std::shared_ptr<Texture> soft_rect(Engine& engine, Size size, double radius);

/// Makes an image or a rectangle swell and shrink for as long as it lives; others stay as they are.
void animate_action_button(DisplayObject& element);

}  // namespace fornelo
