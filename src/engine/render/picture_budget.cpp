/*
 * Wraps the loading of textures in a limit on bytes, derived from the screen's size. It keeps only
 * weak references to what it gave out, so a picture stops counting once its users let go, while
 * pixels taken directly count for good. Both ways in ask the same check, which reports the name on
 * refusal.
 */
#include "engine/render/picture_budget.h"

#include <algorithm>

namespace fornelo {

// On a screen of 1920 by 1080, at 4 bytes a pixel, the limit is 99,532,800 bytes.
PictureBudget::PictureBudget(Textures& textures, const Screen& screen,
                             std::function<void(const std::string&)> on_left_out)
    : textures_(textures),
      limit_(std::size_t(
          screens * PixelSize{int(screen.pixels().width), int(screen.pixels().height)}.bytes())),
      on_left_out_(std::move(on_left_out)) {}

std::shared_ptr<Texture> PictureBudget::load(const std::string& name, Directory directory,
                                             double blur) {
    auto texture = textures_.load(name, directory, blur);
    // A texture given out before is counted already and must not be counted twice.
    if (!texture || holds(texture)) {
        return texture;
    }
    if (texture->awaits_header()) {
        // Its header is being read: it is taken or left out once that has come.
        texture->admit_when_sized([this, alive = lifetime_.lifetime(), name](PixelSize pixels) {
            // The order matters: once the budget is gone, `this` must not be touched, and the
            // picture is let through.
            return !alive.alive() || admits(pixels, name);
        });
    } else if (!admits(texture->pixels(), name)) {
        // Dropping a texture that nothing else holds stops its decoding before it begins.
        return nullptr;
    }
    // Clears out dead references, so the list doesn't grow with every load.
    std::erase_if(given_, [](const auto& given) { return given.expired(); });
    given_.push_back(texture);
    return texture;
}

bool PictureBudget::take(PixelSize pixels, const std::string& name) {
    if (!admits(pixels, name)) {
        return false;
    }
    taken_ += pixels.bytes();
    return true;
}

bool PictureBudget::admits(PixelSize pixels, const std::string& name) const {
    if (held() + pixels.bytes() > limit_) {
        on_left_out_(name);
        return false;
    }
    return true;
}

std::size_t PictureBudget::held() const {
    std::size_t bytes = taken_;
    for (const auto& given : given_) {
        if (const auto texture = given.lock()) {
            bytes += texture->pixels().bytes();
        }
    }
    return bytes;
}

bool PictureBudget::holds(const std::shared_ptr<Texture>& texture) const {
    return std::ranges::any_of(given_, [&](const auto& given) { return given.lock() == texture; });
}

}  // namespace fornelo
