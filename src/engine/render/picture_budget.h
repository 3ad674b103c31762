#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/textures.h"

namespace fornelo {

/// The decoded pictures that one full-screen view may hold: twelve screens' worth, whatever a
/// server sends. Past that, pictures are left out as if they were missing. It must not outlive
/// the Textures.
class PictureBudget {
public:
    static constexpr double screens = 12;

    /// `on_left_out` is told the name of each picture that did not fit.
    PictureBudget(Textures& textures, const Screen& screen,
                  std::function<void(const std::string& name)> on_left_out);

    /// As Textures::load, and null too when the picture would take the view past its limit. One
    /// whose header has not come yet is left out when it comes, if it would then.
    std::shared_ptr<Texture> load(const std::string& name, Directory directory, double blur = 0);

    /// Counts pixels that the view makes itself, for as long as the budget lives. False, and
    /// `on_left_out` is told the name, when they would take the view past its limit.
    bool take(PixelSize pixels, const std::string& name);

    /// The bytes of the pictures that it gave out and that are still in use, and of those taken.
    std::size_t held() const;
    std::size_t limit() const { return limit_; }

private:
    bool holds(const std::shared_ptr<Texture>& texture) const;
    /// Whether so many pixels fit beside those held; `on_left_out_` is told when not.
    bool admits(PixelSize pixels, const std::string& name) const;

    Textures& textures_;
    const std::size_t limit_;
    const std::function<void(const std::string&)> on_left_out_;
    std::vector<std::weak_ptr<Texture>> given_;
    std::size_t taken_ = 0;
    /// What the answers about pictures whose headers are still coming are bound to.
    Owner lifetime_;
};

}  // namespace fornelo
