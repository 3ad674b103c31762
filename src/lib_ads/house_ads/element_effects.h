#pragma once

#include <memory>

#include "engine/display/image.h"
#include "engine/render/bitmap.h"
#include "engine/screen.h"
#include "lib_ads/house_ads/layout_template.h"

namespace fornelo {

void apply_custom_params(DisplayObject& element, const CustomParams& params);

/// A white rectangle whose edges a blur has softened, as if there were nothing beyond them: a
/// piece of `pixels` that a blur of `reach` pixels has run over. It is small, since it has no
/// detail.
struct SoftRect {
    PixelSize pixels;
    int reach = 1;
    double density = 1;  ///< Pixels a content unit.
};

/// For a rectangle of this size, in content units, and a blur that reaches `radius` units.
SoftRect plan_soft_rect(const Screen& screen, Size size, double radius);

/// Gives the image that texture, made off the frame: tint it to colour it. Until it comes, the
/// image draws what it drew before.
void soften(Image& image, const SoftRect& plan);

/// Makes an image or a rectangle swell and shrink for as long as it lives; others stay as they are.
void animate_action_button(DisplayObject& element);

}  // namespace fornelo
