#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

namespace fornelo {

class Texture;

/// Pictures that nobody shows at the moment, kept on the device so that showing one again
/// decodes nothing. The one left longest ago goes first when room is wanted.
class RestingPictures {
public:
    RestingPictures() = default;
    RestingPictures(const RestingPictures&) = delete;
    RestingPictures& operator=(const RestingPictures&) = delete;

    void keep(const std::string& name, std::shared_ptr<Texture> texture);

    /// The picture kept under this name, which is no longer kept; null when there is none.
    std::shared_ptr<Texture> take(const std::string& name);

    /// Lets pictures go, the oldest first, until they hold at most so many bytes.
    void shrink_to(std::size_t most);

    /// The pixel memory of the pictures kept.
    std::size_t bytes() const { return bytes_; }

private:
    struct Kept {
        std::string name;
        std::shared_ptr<Texture> texture;
    };

    void forget(std::list<Kept>::iterator kept);

    std::list<Kept> oldest_first_;
    std::map<std::string, std::list<Kept>::iterator, std::less<>> by_name_;
    std::size_t bytes_ = 0;
};

}  // namespace fornelo
