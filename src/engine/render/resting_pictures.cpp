/*
 * Holds textures in a list ordered by age, with a map from name to list entry, and keeps bytes_
 * equal to the sum of their sizes. Entries leave through forget, so that the three stay in step.
 */
#include "engine/render/resting_pictures.h"

#include "engine/render/texture.h"

namespace fornelo {

void RestingPictures::keep(const std::string& name, std::shared_ptr<Texture> texture) {
    if (const auto found = by_name_.find(name); found != by_name_.end()) {
        forget(found->second);
    }
    bytes_ += texture->pixels().bytes();
    by_name_[name] = oldest_first_.insert(oldest_first_.end(), {name, std::move(texture)});
}

std::shared_ptr<Texture> RestingPictures::take(const std::string& name) {
    const auto found = by_name_.find(name);
    if (found == by_name_.end()) {
        return nullptr;
    }
    std::shared_ptr<Texture> texture = found->second->texture;
    forget(found->second);
    return texture;
}

void RestingPictures::shrink_to(std::size_t most) {
    while (bytes_ > most) {
        forget(oldest_first_.begin());
    }
}

void RestingPictures::forget(std::list<Kept>::iterator kept) {
    bytes_ -= kept->texture->pixels().bytes();
    // Goes first, because the name is read from the list entry erased below.
    by_name_.erase(kept->name);
    // The texture may go with it, and with the texture its place on the device.
    oldest_first_.erase(kept);
}

}  // namespace fornelo
