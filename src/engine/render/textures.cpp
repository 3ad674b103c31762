#include "engine/render/textures.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "engine/render/image_header.h"

namespace fornelo {
namespace {

constexpr double hd_density = 2;
constexpr double max_blur = 512;

// A blurred picture has no fine detail to keep: it is decoded at most this share of the screen,
// and so small that its blur reaches no further than this many of its pixels.
constexpr double blurred_share_of_screen = 0.5;
constexpr double max_blur_radius = 8;

// Putting pictures on the device takes time; what is over waits for the next frame.
constexpr std::size_t upload_bytes_a_frame = 2 << 20;

// Enough for the size of a PNG or of a JPEG whose frame follows a large preview.
constexpr std::size_t header_length = 64 << 10;

std::optional<PixelSize> read_declared_size(const std::filesystem::path& file) {
    std::string header(header_length, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(header.data(), header_length);
    header.resize(stream.gcount());
    return declared_image_size(header);
}

/// The last bytes of a file, where a PNG or a JPEG that was cut short shows it.
std::string read_ending(const std::filesystem::path& file) {
    constexpr std::streamoff length = 12;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    std::string ending(std::max<std::streamoff>(0, std::min(length, size)), '\0');
    stream.seekg(size - std::streamoff(ending.size()));
    stream.read(ending.data(), std::streamsize(ending.size()));
    return ending;
}

/// The blur radius in the file's pixels, rounded to a power of two; 0 for none.
double blur_step(double blur) {
    const double radius = std::min(blur, max_blur) / 2;
    return radius < 0.5 ? 0 : std::exp2(std::round(std::log2(radius)));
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
    const auto pixels =
        read_declared_size(files_.path(file.name, Directory::resources).value_or(""));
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
    if (auto shared = loaded(name, directory, blur)) {
        return shared;
    }
    const auto planned = plan(name, directory, blur);
    if (!planned) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(*this, planned->pixels, planned->density);
    texture->decoded_off_frame_ = true;
    // One at a time, so that a reply of many large pictures holds one of them in full at most.
    texture->bitmap_ =
        std::async(std::launch::async, [this, plan = *planned,
                                        before = std::move(last_decoding_)]() mutable {
            if (before.valid()) {
                before.wait();
            }
            // The work outlives its run: holding on to the picture before would keep
            // every picture ever decoded, one behind the other.
            before = {};
            return decode_planned(plan);
        }).share();
    last_decoding_ = texture->bitmap_;
    std::erase_if(decoding_, [](const Decoding& decoding) { return decoding.texture.expired(); });
    decoding_.push_back({texture, texture->bitmap_});
    loaded_[planned->key] = texture;
    return texture;
}

std::optional<PixelSize> Textures::decoded_size(const std::string& name, Directory directory,
                                                double blur) const {
    if (const auto shared = loaded(name, directory, blur)) {
        return shared->pixels();
    }
    const auto planned = plan(name, directory, blur);
    return planned ? std::optional(planned->pixels) : std::nullopt;
}

std::shared_ptr<Texture> Textures::loaded(const std::string& name, Directory directory,
                                          double blur) const {
    const auto found = loaded_.find(key_of(name, directory, blur));
    return found == loaded_.end() ? nullptr : found->second.lock();
}

std::shared_ptr<Texture> Textures::from_bitmap(Bitmap bitmap, double density) {
    auto texture = std::make_shared<Texture>(*this, bitmap.size, density);
    std::promise<std::optional<Bitmap>> ready;
    ready.set_value(std::move(bitmap));
    texture->bitmap_ = ready.get_future().share();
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
    uploaded_ = 0;
    bounds_uploads_ = !std::exchange(upload_all_, false);
    for (const auto& waiting : std::exchange(to_prefetch_, {})) {
        const auto texture = waiting.lock();
        if (texture && !texture->region_) {
            texture->bitmap_ = std::async(&Textures::decode_bundled, this, texture->bundled_file_);
        }
    }
}

void Textures::take_decoded() {
    using namespace std::chrono_literals;
    // The next decoding needs only to know that the last has ended, not its pixels.
    if (last_decoding_.valid() && last_decoding_.wait_for(0s) == std::future_status::ready) {
        last_decoding_ = {};
    }
    std::erase_if(decoding_, [](const Decoding& decoding) {
        if (decoding.work.wait_for(0s) != std::future_status::ready) {
            return false;
        }
        if (const auto texture = decoding.texture.lock()) {
            texture->decoded_ = true;
        }
        return true;
    });
}

void Textures::finish_decoding() {
    for (const Decoding& decoding : decoding_) {
        decoding.work.wait();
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

std::optional<Textures::Plan> Textures::plan(const std::string& name, Directory directory,
                                             double blur) const {
    const File file = choose_file(name, directory);
    const auto path = files_.path(file.name, directory);
    const auto declared = path ? read_declared_size(*path) : std::nullopt;
    if (!declared || !has_picture_end(read_ending(*path))) {
        return std::nullopt;
    }
    const double step = blur_step(blur);
    const double share = step > 0 ? blurred_share_of_screen : 1;
    const Size room = screen_.pixels();
    double scale = std::min(
        {1.0, room.width * share / declared->width, room.height * share / declared->height});
    const double radius = step * scale;
    if (radius > max_blur_radius) {
        scale *= max_blur_radius / radius;
    }
    const auto side = [scale](int pixels) { return std::max(1, int(std::lround(pixels * scale))); };
    return Plan{
        .key = key_of(name, directory, blur),
        .file = file.name,
        .directory = directory,
        .pixels = {side(declared->width), side(declared->height)},
        .density = file.density * scale,
        .blur_radius =
            step > 0 ? std::max(1, int(std::lround(std::min(radius, max_blur_radius)))) : 0,
    };
}

std::string Textures::key_of(const std::string& name, Directory directory, double blur) const {
    return fmt::format("{}/{}/{}", int(directory), choose_file(name, directory).name,
                       blur_step(blur));
}

std::optional<Bitmap> Textures::decode(const std::string& file, Directory directory) const {
    const auto bytes = files_.read(file, directory);
    return bytes && declared_image_size(*bytes) ? codec_.decode(*bytes) : std::nullopt;
}

std::optional<Bitmap> Textures::decode_bundled(const std::string& file) const {
    return decode(file, Directory::resources);
}

std::optional<Bitmap> Textures::decode_planned(const Plan& plan) const {
    auto bitmap = decode(plan.file, plan.directory);
    if (!bitmap) {
        return std::nullopt;
    }
    if (bitmap->size != plan.pixels) {
        *bitmap = bitmap->scaled_to(plan.pixels);
    }
    bitmap->blur(plan.blur_radius);
    return bitmap;
}

bool Textures::may_upload(std::size_t bytes) {
    if (bounds_uploads_ && uploaded_ > 0 && uploaded_ + bytes > upload_bytes_a_frame) {
        return false;
    }
    uploaded_ += bytes;
    return true;
}

}  // namespace fornelo
