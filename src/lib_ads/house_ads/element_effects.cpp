/*
 * Changes how built elements look: template parameters, the pulse of a button and rectangles with
 * soft edges. `surface_of` lets images and rectangles be coloured and stretched alike. A soft
 * rectangle takes two calls: `plan_soft_rect` only works out sizes, so that the caller can check
 * them against its budget, and `soften` then makes the pixels off the frame and swaps the texture
 * in.
 */
#include "lib_ads/house_ads/element_effects.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"

namespace fornelo {

namespace {

/// What images and rectangles have and other elements lack.
struct Surface {
    Color& color;
    Quad& corner_offsets;
};

// The result refers to fields of the element itself, so it must not outlive it.
std::optional<Surface> surface_of(DisplayObject& element) {
    if (auto* image = dynamic_cast<Image*>(&element)) {
        return Surface{image->tint, image->corner_offsets};
    }
    if (auto* rect = dynamic_cast<Rect*>(&element)) {
        return Surface{rect->fill, rect->corner_offsets};
    }
    return std::nullopt;
}

/// How far each corner travels, as a share of the element's size.
double pulse_share(const Box& screen) {
    constexpr double on_narrow_screens = 0.03;
    constexpr double on_wide_screens = 0.04;
    constexpr double rounding_slack = 1e-6;
    // `narrow` is the content side that runs along the screen's width. A screen no wider than that
    // gets 0.03, a wider one 0.04; the slack keeps a rounding error from choosing the wrong one.
    const bool lying = screen.width() > screen.height();
    const double narrow = lying ? Screen::content.height : Screen::content.width;
    return screen.width() <= narrow + rounding_slack ? on_narrow_screens : on_wide_screens;
}

}  // namespace

SoftRect plan_soft_rect(const Screen& screen, Size size, double radius) {
    constexpr double max_reach = 8;
    constexpr double max_side = 256;
    constexpr double least = 1e-3;
    const double longest = std::max({size.width, size.height, least});
    // The coarsest of three limits wins. For 200 x 100 units with radius 10 at scale 3 they are 3,
    // 8 / 10 = 0.8 and 256 / 200 = 1.28, so the bitmap is 160 x 80 pixels with a reach of 8.
    // `least` keeps a zero radius or size from dividing by zero.
    const double density =
        std::min({screen.scale(), max_reach / std::max(radius, least), max_side / longest});
    const auto pixels = [density](double units) {
        return std::max(1, int(std::ceil(units * density)));
    };
    const PixelSize white{pixels(size.width), pixels(size.height)};
    // The density is worked out again from the whole pixels, since rounding up may have widened
    // the bitmap: 10.5 units at density 1 take 11 pixels.
    return {.pixels = white,
            .reach = std::max(1, int(std::lround(radius * density))),
            .density = white.width / std::max(size.width, least)};
}

void soften(Image& image, const SoftRect& plan) {
    struct Made {
        Bitmap bitmap;
        std::optional<PixelSummary> summary;
    };
    auto made = std::make_shared<Made>(Made{.bitmap = Bitmap(plan.pixels)});
    Engine& engine = image.engine();
    // The task sits in a slot of the image, which is why the callback can hold the image by
    // reference. `made` carries the bitmap from the worker to that callback.
    image.slot("soften") = engine.pictures.run(
        image,
        [made, plan](std::stop_token) {
            Bitmap& white = made->bitmap;
            std::ranges::fill(white.pixels, Pixel{255, 255, 255, 255});
            // The blur needs an empty margin to mix with, or the edges would stay hard. 160 x 80
            // with a reach of 8 is spread on 176 x 96, and pasting at minus the reach cuts the
            // middle out again.
            Bitmap spread(
                {plan.pixels.width + 2 * plan.reach, plan.pixels.height + 2 * plan.reach});
            spread.paste(white, plan.reach, plan.reach);
            spread.blur(plan.reach);
            white.paste(spread, -plan.reach, -plan.reach);
            // Taken on the worker while the bitmap is still in place; the callback moves both into
            // the texture.
            made->summary.emplace(white);
        },
        [&image, &engine, made, plan] {
            image.set_texture(engine.textures.from_bitmap(std::move(made->bitmap), plan.density,
                                                          std::move(made->summary)));
        });
}

void apply_custom_params(DisplayObject& element, const CustomParams& params) {
    element.x = params.x.value_or(element.x);
    element.y = params.y.value_or(element.y);
    element.x_scale = params.x_scale.value_or(element.x_scale);
    element.y_scale = params.y_scale.value_or(element.y_scale);
    element.rotation = params.rotation.value_or(element.rotation);
    // Clamped even when the template gives no alpha. A value left out keeps what the element had.
    element.alpha = std::clamp(params.alpha.value_or(element.alpha), 0.0, 1.0);
    element.visible = params.visible.value_or(element.visible);
    if (const auto surface = surface_of(element); surface && params.color) {
        surface->color = *params.color;
    }
}

void animate_action_button(DisplayObject& element) {
    constexpr Millis half_cycle = 750;
    const auto surface = surface_of(element);
    if (!surface) {
        return;
    }
    // Measured once before the tween starts, so the swelling does not feed on its own result.
    const Box bounds = element.content_bounds();
    const Vec2 reach =
        Vec2{bounds.width(), bounds.height()} * pulse_share(element.engine().screen.visible());
    const auto swell = [&corners = surface->corner_offsets, reach](double share) {
        // A 200 x 50 element at 0.03 moves its corners out by up to 6 units sideways and 1.5 up or
        // down.
        const Vec2 out = reach * share;
        corners = corners_of({-out.x, -out.y, out.x, out.y});
    };
    // The second step runs the same swelling backwards, so a cycle of 1500 ms ends where it began
    // and repeats without a jump.
    element.slot("pulse") = element.tween_steps(
        {{.time = half_cycle, .on_step = swell},
         {.time = half_cycle, .on_step = [swell](double progress) { swell(1 - progress); }}},
        Repeat::forever);
}

}  // namespace fornelo
