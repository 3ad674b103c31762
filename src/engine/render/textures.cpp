/*
 * Finds or makes the texture for a name and sees its pixels from the file to the device. A bundled
 * picture is looked for among those in use, then among the resting ones, and is made anew last. A
 * loaded one whose header is not known takes two rounds on the worker: header_came brings its
 * size, and decode_loaded plans and starts the decoding, which ends in Texture::arrive. The maps
 * hold textures weakly, so the users' handles decide how long one is in use. open_uploads has to
 * run before a frame's drawing, for it resets the count that may_upload checks.
 */
#include "engine/render/textures.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fornelo {
namespace {

constexpr double hd_density = 2;
constexpr double max_blur = 512;

// A blurred picture has no fine detail to keep: it is decoded at most this share of the screen,
// and so small that its blur reaches no further than this many of its pixels.
constexpr double blurred_share_of_screen = 0.5;
constexpr double max_blur_radius = 8;

// Putting pictures on the device takes time; what is over waits for the next frame. A small
// picture, such as a close button that has just taken over from a spare, never waits.
constexpr std::size_t upload_bytes_a_frame = 2 << 20;
constexpr std::size_t small_picture_bytes = 64 << 10;

// Enough for the header of nearly every picture; the others take a second look.
constexpr std::size_t usual_header_length = 4 << 10;

/// The blur radius in the file's pixels, rounded to a power of two; 0 for none.
double blur_step(double blur) {
    // A blur of 20 has a radius of 10, whose log2 of 3.3 rounds to 3 and gives 8. One of 24 has a
    // radius of 12, whose 3.6 rounds to 4 and gives 16. A blur below 1 counts as none.
    const double radius = std::min(blur, max_blur) / 2;
    return radius < 0.5 ? 0 : std::exp2(std::round(std::log2(radius)));
}

/// Whether the bytes end as a PNG or a JPEG file ends. One that was cut short does not.
bool has_picture_end(std::string_view ending) {
    // The last chunk of a PNG: no data, its type and its checksum.
    constexpr std::string_view png_end("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    return ending.ends_with(png_end) || ending.ends_with("\xFF\xD9");
}

/// The size that the header of a whole file declares, read with one opening of the file in most
/// cases.
std::optional<PixelSize> read_size(const Files& files, const std::string& name, Directory directory,
                                   const ImageCodec& codec) {
    constexpr std::size_t ending_length = 12;
    for (const std::size_t length : {usual_header_length, picture_header_room}) {
        const auto ends = files.read_ends(name, directory, length, ending_length);
        if (!ends || !has_picture_end(ends->end)) {
            return std::nullopt;
        }
        // Fewer bytes than asked for mean that the whole file has been seen, so a longer second
        // look could add nothing.
        if (const auto size = codec.size_of(ends->start); size || ends->start.size() < length) {
            return size;
        }
    }
    return std::nullopt;
}

}  // namespace

// The budget is fixed here from the screen's size: 1,000 by 2,000 gives room for 48 million
// pixels. It reads screen_, which therefore has to be declared before it.
Textures::Textures(Runtime& runtime, Renderer& renderer)
    : screen_(runtime.screen),
      files_(runtime.files),
      errors_(runtime.errors),
      pictures_(runtime.pictures),
      renderer_(renderer),
      codec_(runtime.codec),
      decode_memory_(runtime.decode_memory),
      budget_(std::size_t(budget_in_screens * screen_.pixels().width * screen_.pixels().height *
                          sizeof(Pixel))),
      atlas_(renderer) {}

struct Textures::Users {
    Users(Textures& textures, std::string name, std::shared_ptr<Texture> texture)
        : textures(textures), name(std::move(name)), texture(std::move(texture)) {}
    Users(const Users&) = delete;
    Users& operator=(const Users&) = delete;
    // Runs when the last handle made by share goes, and hands the texture to rest, which keeps or
    // drops it. Textures must still be there then.
    ~Users() { textures.rest(name, std::move(texture)); }

    Textures& textures;
    std::string name;
    std::shared_ptr<Texture> texture;
};

std::shared_ptr<Texture> Textures::bundled(const std::string& name) {
    if (auto shared = bundled_[name].lock()) {
        return shared;
    }
    if (auto kept = resting_.take(name)) {
        return share(name, std::move(kept));
    }
    const Header* header = bundled_header(name);
    // A missing picture is not remembered, so asking again looks at the file and reports it again.
    if (!header) {
        errors_.missing_asset.emit(name);
        return nullptr;
    }
    return share(name, make_bundled(*header));
}

std::vector<std::shared_ptr<Texture>> Textures::ask_ahead(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Texture>> asked;
    for (const std::string& name : names) {
        asked.push_back(bundled(name));
        if (asked.back()) {
            ahead_.push_back(asked.back());
        }
    }
    return asked;
}

std::shared_ptr<Texture> Textures::load(const std::string& name, Directory directory, double blur) {
    const std::string key = key_of(name, directory, blur);
    if (const auto found = loaded_.find(key); found != loaded_.end()) {
        if (auto shared = found->second.lock()) {
            return shared;
        }
    }
    LoadedHeader& header = header_of(name, directory);
    if (header.read && !header.pixels) {
        return nullptr;
    }
    // Its density comes with its header, which says which file serves it.
    auto texture = std::make_shared<Texture>(*this, PixelSize{}, 1);
    texture->loaded_ = true;
    // Has to come before forget_unused, which would otherwise find no user for a header that has
    // been read, and erase the entry that the reference above points to.
    loaded_[key] = texture;
    forget_unused();
    if (header.read) {
        decode_loaded(*texture, header, blur);
        return texture;
    }
    // Until its header has come, the picture is as good as being decoded.
    texture->awaits_header_ = true;
    // Without a decoding, make_resident would store an empty region if the picture were drawn
    // early, and it would stay blank after its pixels came.
    texture->decoding_ = std::make_shared<TaskState>();
    texture->decoding_->owner = texture->lifetime();
    header.waiting.emplace_back(texture, blur);
    return texture;
}

struct Textures::AskedHeaders {
    std::vector<std::string> keys;
    Callback done;
};

std::shared_ptr<Textures::AskedHeaders> Textures::ask_headers(const std::vector<std::string>& names,
                                                              Directory directory, Callback done) {
    auto asked = std::make_shared<AskedHeaders>();
    for (const std::string& name : names) {
        header_of(name, directory).askers.push_back(asked);
        asked->keys.push_back(header_key(name, directory));
    }
    // An empty list of names counts as come. When done is told here it is not stored, so
    // header_came finds nothing to call.
    if (have_come(*asked)) {
        done();
    } else {
        asked->done = std::move(done);
    }
    return asked;
}

bool Textures::have_come(const AskedHeaders& asked) const {
    return std::ranges::all_of(asked.keys, [this](const std::string& key) {
        const auto found = loaded_headers_.find(key);
        // A header that turned out to be no picture's has come as well: read is set, and pixels is
        // empty.
        return found != loaded_headers_.end() && found->second.read;
    });
}

Textures::LoadedHeader& Textures::header_of(const std::string& name, Directory directory) {
    const std::string key = header_key(name, directory);
    auto [entry, first] =
        loaded_headers_.try_emplace(key, LoadedHeader{.file = {name, 1}, .directory = directory});
    if (first) {
        read_header(key, entry->second);
    }
    return entry->second;
}

void Textures::know(const std::string& name, Directory directory, PixelSize pixels) {
    // Marked as read, so load goes straight to decoding, and no twin is looked for. The entry goes
    // at the next forget_unused unless a picture or an asker uses it by then.
    loaded_headers_[header_key(name, directory)] =
        LoadedHeader{.file = {name, 1}, .directory = directory, .read = true, .pixels = pixels};
}

void Textures::read_header(const std::string& key, const LoadedHeader& header) {
    struct Read {
        File file;
        std::optional<PixelSize> pixels;
    };
    // Written on the worker, read on the frame once the worker has said that it is done.
    auto read = std::make_shared<Read>();
    // The work gets copies of the name and the suffix, since the entry and this object may be gone
    // while it runs.
    pictures_.run(
        header_reads_,
        [&files = files_, &codec = codec_, read, name = header.file.name,
         directory = header.directory,
         suffix = std::string(screen_.image_suffix())](std::stop_token) {
            read->file = choose_file(files, suffix, name, directory);
            read->pixels = read_size(files, read->file.name, directory, codec);
        },
        [this, key, read] { header_came(key, read->file, read->pixels); });
}

void Textures::header_came(const std::string& key, const File& file,
                           std::optional<PixelSize> pixels) {
    const auto found = loaded_headers_.find(key);
    if (found == loaded_headers_.end()) {
        return;
    }
    LoadedHeader& header = found->second;
    header.read = true;
    header.file = file;
    header.pixels = pixels;
    std::erase_if(header.askers, [](const auto& asker) { return asker.expired(); });
    // Copied, because a done may call load or ask_headers, which can change this list or erase the
    // entry.
    const auto askers = header.askers;
    // The waiting pictures go first, so that those taken have their size by the time an asker is
    // told.
    for (const auto& [waiting, blur] : std::exchange(header.waiting, {})) {
        if (const auto texture = waiting.lock()) {
            decode_loaded(*texture, header, blur);
        }
    }
    for (const auto& asker : askers) {
        const auto asked = asker.lock();
        // With three headers asked for, the first two to come find have_come false, and the third
        // calls done. Emptying it before the call keeps it from being called again.
        if (asked && asked->done && have_come(*asked)) {
            std::exchange(asked->done, {})();
        }
    }
}

void Textures::decode_loaded(Texture& texture, const LoadedHeader& header, double blur) {
    if (!header.pixels) {
        texture.leave_out();
        return;
    }
    const Plan planned = plan(header.file, header.directory, *header.pixels, blur);
    if (!texture.take_size(planned.pixels, planned.density)) {
        return;
    }
    decode_off_frame(
        texture,
        [&files = files_, &codec = codec_, &memory = decode_memory_, planned](
            std::stop_token stop) { return decode_planned(files, codec, memory, planned, stop); },
        true);
}

void Textures::forget_unused() {
    // Has to come first: an entry left in loaded_ counts below as a use of its header.
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(loaded_headers_, [this](const auto& entry) {
        // The key of a loaded picture is its header's key, a slash and the blur step. Such keys
        // stand together in the map, so the first one at or after the prefix tells. The slash
        // keeps a.png from matching a.png2.
        const std::string prefix = entry.first + "/";
        const auto next = loaded_.lower_bound(prefix);
        const bool in_use = (next != loaded_.end() && next->first.starts_with(prefix)) ||
                            std::ranges::any_of(entry.second.askers,
                                                [](const auto& asker) { return !asker.expired(); });
        // A header still being read stays, for the pictures that wait are listed in it.
        return !in_use && entry.second.read;
    });
}

std::shared_ptr<Texture> Textures::loaded(const std::string& name, Directory directory,
                                          double blur) const {
    const auto found = loaded_.find(key_of(name, directory, blur));
    return found == loaded_.end() ? nullptr : found->second.lock();
}

const Textures::Header* Textures::bundled_header(const std::string& name) {
    if (const auto found = bundled_headers_.find(name); found != bundled_headers_.end()) {
        return &found->second;
    }
    const File file = choose_file(files_, screen_.image_suffix(), name, Directory::resources);
    const auto pixels = read_size(files_, file.name, Directory::resources, codec_);
    if (!pixels) {
        return nullptr;
    }
    // The pointer stays good, since map entries do not move and none of these is erased.
    return &bundled_headers_.emplace(name, Header{file, *pixels}).first->second;
}

std::shared_ptr<Texture> Textures::make_bundled(const Header& header) {
    auto texture = std::make_shared<Texture>(*this, header.pixels, header.file.density);
    // Set before belongs_in_atlas is asked, which goes by it. A picture for the atlas is left
    // undecoded until make_resident wants it.
    texture->bundled_file_ = header.file.name;
    if (!texture->belongs_in_atlas()) {
        decode_off_frame(*texture, [&files = files_, &codec = codec_,
                                    file = header.file.name](std::stop_token stop) {
            return decode(files, codec, file, Directory::resources, {.stop = stop});
        });
    }
    return texture;
}

std::shared_ptr<Texture> Textures::share(const std::string& name,
                                         std::shared_ptr<Texture> texture) {
    Texture& shown = *texture;
    // The handle points to the texture but owns the Users, whose destructor therefore runs when
    // the last copy goes. The entry in bundled_ is weak and does not count as a user.
    std::shared_ptr<Texture> shared(std::make_shared<Users>(*this, name, std::move(texture)),
                                    &shown);
    bundled_[name] = shared;
    return shared;
}

void Textures::rest(const std::string& name, std::shared_ptr<Texture> texture) {
    // A picture of the atlas comes back from there for nothing. One whose pixels have not come
    // is dropped, and its decoding with it.
    if (texture->belongs_in_atlas() || !texture->has_come()) {
        return;
    }
    resting_.keep(name, std::move(texture));
    // The bytes have just moved from shown to resting. If the room is too small, even the picture
    // just kept may go at once.
    keep_within_budget();
}

void Textures::keep_within_budget() {
    const std::size_t shown = bytes();
    // Compared first because the sizes are unsigned. With a budget of 100 and 70 shown, 30 may
    // rest; with 120 shown, nothing may.
    resting_.shrink_to(shown < budget_ ? budget_ - shown : 0);
}

std::shared_ptr<Texture> Textures::from_bitmap(Bitmap bitmap, double density,
                                               std::optional<PixelSummary> summary) {
    // The size is read before the bitmap is moved away. As loaded_ stays false, the first drawing
    // uploads the picture whatever the frame's allowance.
    auto texture = std::make_shared<Texture>(*this, bitmap.size, density);
    texture->bitmap_ = std::move(bitmap);
    texture->summary_ = std::move(summary);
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

void Textures::open_uploads() {
    uploaded_ = 0;
    bounds_uploads_ = !std::exchange(upload_all_, false);
    std::erase_if(ahead_, [this](const std::weak_ptr<Texture>& asked) {
        const auto texture = asked.lock();
        if (!texture || texture->region_) {
            return true;
        }
        // Its decoding is not taken out of turn: it waits for a later frame.
        if (!texture->bitmap_ || !may_upload(texture->pixels_.bytes())) {
            return false;
        }
        // may_upload has already counted these bytes. make_resident asks it for loaded pictures
        // alone, so a bundled one is not counted twice.
        texture->region();
        return true;
    });
}

void Textures::decode_off_frame(Texture& texture,
                                std::function<std::optional<Bitmap>(std::stop_token)> decode,
                                bool summarise) {
    texture.decoding_ = std::make_shared<TaskState>();
    texture.decoding_->owner = texture.lifetime();
    struct Result {
        std::optional<Bitmap> bitmap;
        std::optional<PixelSummary> summary;
        bool opaque = false;  ///< Looked at here, since it takes a pass over every pixel.
    };
    // Written on the worker, read on the frame once the worker has said that it is done.
    auto result = std::make_shared<Result>();
    // The last function holds the texture by plain reference, so it depends on the owner set above
    // and on the cancel in the texture's destructor.
    pictures_.run(
        texture.decoding_,
        [result, summarise, decode = std::move(decode)](std::stop_token stop) {
            result->bitmap = decode(stop);
            if (!result->bitmap) {
                return;
            }
            result->opaque = result->bitmap->is_opaque();
            if (summarise) {
                result->summary.emplace(*result->bitmap);
            }
        },
        [&texture, result] {
            texture.arrive(std::move(result->bitmap), std::move(result->summary), result->opaque);
        });
}

void Textures::decode_here(Texture& texture) {
    errors_.guard("decoding a picture", [&] {
        texture.arrive(decode(files_, codec_, texture.bundled_file_, Directory::resources, {}));
    });
}

std::optional<Bitmap> Textures::decode(const Files& files, const ImageCodec& codec,
                                       const std::string& file, Directory directory,
                                       const DecodeRequest& request) {
    const auto bytes = files.read(file, directory);
    return bytes ? codec.decode(*bytes, request) : std::nullopt;
}

std::optional<Bitmap> Textures::decode_planned(const Files& files, const ImageCodec& codec,
                                               DecodeMemory& memory, const Plan& plan,
                                               std::stop_token stop) {
    auto bitmap = decode(files, codec, plan.file, plan.directory,
                         {.at_least = plan.pixels, .stop = stop, .memory = &memory});
    if (!bitmap || stop.stop_requested()) {
        return std::nullopt;
    }
    // The codec is asked for at least the planned size and may give more. The blur comes after the
    // scaling, as its radius is counted in planned pixels.
    if (bitmap->size != plan.pixels) {
        *bitmap = bitmap->scaled_to(plan.pixels);
    }
    bitmap->blur(plan.blur_radius);
    return bitmap;
}

Textures::File Textures::choose_file(const Files& files, std::string_view suffix,
                                     const std::string& name, Directory directory) {
    const std::size_t dot = name.rfind('.');
    if (!suffix.empty() && dot != std::string::npos) {
        std::string twin = name;
        // With the suffix -hd, play.png becomes play-hd.png. A name without a dot has no twin.
        twin.insert(dot, suffix);
        if (files.exists(twin, directory)) {
            return {twin, hd_density};
        }
    }
    return {name, 1};
}

Textures::Plan Textures::plan(const File& file, Directory directory, PixelSize declared,
                              double blur) const {
    const double step = blur_step(blur);
    const double share = step > 0 ? blurred_share_of_screen : 1;
    const Size room = screen_.pixels();
    // On a screen of 1,000 by 2,000, a picture of 4,000 by 3,000 without blur gets the scale 0.25
    // and is decoded at 1,000 by 750. The 1.0 keeps small pictures from being scaled up.
    double scale =
        std::min({1.0, room.width * share / declared.width, room.height * share / declared.height});
    const double radius = step * scale;
    // A blur of 64 has step 32. On that screen a picture of 400 by 400 has the scale 1 at first;
    // as 32 is over 8, the scale falls to 0.25, which gives 100 by 100 pixels and a radius of 8.
    if (radius > max_blur_radius) {
        scale *= max_blur_radius / radius;
    }
    const auto side = [scale](int pixels) { return std::max(1, int(std::lround(pixels * scale))); };
    // The density shrinks with the pixels, so that Texture::size still gives the natural size, but
    // for rounding. A blur whose radius would round to 0 gets 1, so that it does not vanish.
    return Plan{
        .file = file.name,
        .directory = directory,
        .pixels = {side(declared.width), side(declared.height)},
        .density = file.density * scale,
        .blur_radius =
            step > 0 ? std::max(1, int(std::lround(std::min(radius, max_blur_radius)))) : 0,
    };
}

std::string Textures::key_of(const std::string& name, Directory directory, double blur) {
    // Blurs of 14 and 20 both have step 8, so they share one texture.
    return fmt::format("{}/{}/{}", int(directory), name, blur_step(blur));
}

std::string Textures::header_key(const std::string& name, Directory directory) {
    // Has to stay the beginning of what key_of gives, since forget_unused finds a file's pictures
    // by it.
    return fmt::format("{}/{}", int(directory), name);
}

bool Textures::may_upload(std::size_t bytes) {
    if (bytes <= small_picture_bytes) {
        return true;
    }
    // The first larger picture passes at whatever size, or one above 2 MiB would wait frame after
    // frame. After one of 1.5 MiB, another of 0.5 MiB still fits, and a third larger one waits.
    if (bounds_uploads_ && uploaded_ > 0 && uploaded_ + bytes > upload_bytes_a_frame) {
        return false;
    }
    uploaded_ += bytes;
    return true;
}

}  // namespace fornelo
