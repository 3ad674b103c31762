#include "engine/render/textures.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "engine/render/image_header.h"

namespace fornelo {
namespace {

constexpr double hd_density = 2;
constexpr double max_blur = 512;

std::optional<PixelSize> read_png_size(const std::filesystem::path& file) {
    constexpr std::size_t header_length = 24;
    std::string header(header_length, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), header_length);
    return declared_image_size(header);
}

}  // namespace

Textures::Textures(Runtime& runtime, Renderer& renderer)
    : screen_(runtime.screen),
      files_(runtime.files),
      errors_(runtime.errors),
      renderer_(renderer),
      codec_(runtime.codec),
      atlas_(renderer) {}

std::shared_ptr<Texture> Textures::bundled(const std::string& name) {
    if (auto shared = bundled_[name].lock()) {
        return shared;
    }
    const File file = choose_file(name, Directory::resources);
    const auto pixels = read_png_size(files_.path(file.name, Directory::resources).value_or(""));
    if (!pixels) {
        errors_.missing_asset.emit(name);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(*this, *pixels, file.density);
    texture->bundled_file_ = file.name;
    bundled_[name] = texture;
    if (!texture->belongs_in_atlas()) {
        std::erase_if(to_prefetch_, [](const auto& waiting) { return waiting.expired(); });
        to_prefetch_.push_back(texture);
    }
    return texture;
}

std::shared_ptr<Texture> Textures::load(const std::string& name, Directory directory, double blur) {
    const File file = choose_file(name, directory);
    auto bitmap = decode(file.name, directory);
    if (!bitmap) {
        return nullptr;
    }
    if (blur > 0) {
        bitmap->blur(static_cast<int>(std::min(blur, max_blur) / 2));
    }
    return from_bitmap(std::move(*bitmap), file.density);
}

std::shared_ptr<Texture> Textures::from_bitmap(Bitmap bitmap, double density) {
    auto texture = std::make_shared<Texture>(*this, bitmap.size, density);
    std::promise<std::optional<Bitmap>> ready;
    ready.set_value(std::move(bitmap));
    texture->bitmap_ = ready.get_future();
    return texture;
}

std::shared_ptr<Texture> Textures::target(Size size, double density) {
    const auto pixels = [&](double units) {
        return std::max(1, int(std::lround(units * density)));
    };
    return std::make_shared<Texture>(*this, PixelSize{pixels(size.width), pixels(size.height)},
                                     density);
}

void Textures::draw_into(Texture& target, const DrawList& list) {
    if (const TextureId id = target.region().texture; id != TextureId::none) {
        renderer_.draw(list, id);
        ++revision_;
    }
}

void Textures::prefetch() {
    for (const auto& waiting : std::exchange(to_prefetch_, {})) {
        const auto texture = waiting.lock();
        if (texture && !texture->region_) {
            texture->bitmap_ = std::async(&Textures::decode_bundled, this, texture->bundled_file_);
        }
    }
}

Textures::File Textures::choose_file(const std::string& name, Directory directory) const {
    const std::size_t dot = name.rfind('.');
    if (screen_.is_hd() && dot != std::string::npos) {
        std::string twin = name;
        twin.insert(dot, screen_.image_suffix());
        if (files_.exists(twin, directory)) {
            return {twin, hd_density};
        }
    }
    return {name, 1};
}

std::optional<Bitmap> Textures::decode(const std::string& file, Directory directory) const {
    const auto bytes = files_.read(file, directory);
    return bytes && declared_image_size(*bytes) ? codec_.decode(*bytes) : std::nullopt;
}

std::optional<Bitmap> Textures::decode_bundled(const std::string& file) const {
    return decode(file, Directory::resources);
}

}  // namespace fornelo
