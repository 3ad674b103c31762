#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/ports/typesetter.h"

namespace fornelo {

/// Text through SDL2_ttf, from the fonts of a folder. A font is opened on first use.
class SdlTypesetter : public Typesetter {
public:
    explicit SdlTypesetter(std::filesystem::path folder);
    ~SdlTypesetter() override;

    bool has(Font font) override;
    Size measure(Font font, const std::string& line) override;
    Bitmap rasterise(Font font, int pixel_size, const std::string& line) override;

private:
    struct Face;

    Face& face(Font font);

    std::filesystem::path folder_;
    std::map<Font, std::unique_ptr<Face>> faces_;
};

}  // namespace fornelo
