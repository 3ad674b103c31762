// Holds the names in the code, the catalogue and the data files against the built assets.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "host/directories.h"
#include "kitchen/items.h"
#include "support/test_engine.h"

namespace fornelo {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using testing::IsEmpty;

Names numbers(int first, int last) {
    Names names;
    for (int number = first; number <= last; ++number) {
        names.insert(std::to_string(number));
    }
    return names;
}

/// Pictures whose names the code puts together: `before` + a part + `after`.
struct Family {
    std::string before;
    Names parts;
    std::string after = ".png";
    /// The string in the code that makes the names. Without one, each part is a string there.
    std::string format;
};

const Names button_stems{"button_home",    "button_minigame", "button_next",  "button_pizza-slicer",
                         "menu_back",      "menu_close",      "menu_icobg",   "menu_next",
                         "navigator_left", "navigator_right", "topmenu_icobg"};
const Names popup_buttons{"button_ok", "button_x"};

const Family families[] = {
    {"", button_stems, "_11.png"},
    {"", button_stems, "_12.png"},
    {"", popup_buttons},
    {"", popup_buttons, "_active.png"},
    {"images/parental_gate/", numbers(0, 9)},
    {"images/parental_gate/",
     {"back", "bg", "button_active", "button_back", "button_inactive", "cancel", "cancel_big",
      "continue"}},
    {"candy_2-", numbers(1, 6), ".png", "candy_2-{}.png"},
    {"confetti", numbers(1, 18), ".png", "confetti{}.png"},
    {"crumbs_", numbers(1, 3), ".png", "crumbs_{}.png"},
    {"minigame_extra_2-", numbers(1, 5), "_thn.png", "minigame_extra_2-{}_thn.png"},
    {"scene-2_fire-", numbers(1, 3), ".png", "scene-2_fire-{}.png"},
    {"minigame_button_",
     {"11", "13", "14", "21", "23", "24", "31", "33", "34"},
     ".png",
     "minigame_button_{}{}.png"},
};

/// Strings that end like a picture's name, but are only the ending of one.
const Names endings{".png",        "{}.png",    "-hd.png",   "_11.png",    "_12.png",
                    "_active.png", "_mask.png", "_menu.png", "_shadow.png"};

/// The lines of the files under a folder of the repository that have a string and are no comment.
std::vector<std::string> lines_with_strings(const fs::path& folder) {
    std::vector<std::string> lines;
    for (const auto& entry : fs::recursive_directory_iterator(FORNELO_SOURCE_DIR / folder)) {
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (line.find('"') < line.find("// ") && !line.starts_with("#include")) {
                lines.push_back(line);
            }
        }
    }
    return lines;
}

Names captures(const std::vector<std::string>& lines, const std::regex& pattern) {
    Names found;
    for (const std::string& line : lines) {
        for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end;
             ++match) {
            found.insert((*match)[1]);
        }
    }
    return found;
}

/// The built files with that extension, the "-hd" twins aside.
Names built(std::string_view extension) {
    Names names;
    for (const auto& entry : fs::recursive_directory_iterator(resource_directory())) {
        const fs::path name = entry.path().lexically_relative(resource_directory());
        if (name.extension() == extension && !name.stem().string().ends_with("-hd")) {
            names.insert(name);
        }
    }
    return names;
}

Names without(Names names, const Names& others) {
    std::erase_if(names, [&](const std::string& name) { return others.contains(name); });
    return names;
}

/// Each picture of the catalogue, and the size at which it is drawn.
std::vector<std::pair<std::string, Size>> catalogue_pictures() {
    std::vector<std::pair<std::string, Size>> pictures;
    for (const ItemRecord& item : make_items("")) {
        pictures.emplace_back(item.image_file_name, item.icon_size());
        for (const std::string& file : item.out_image) {
            pictures.emplace_back(file, item.out_size());
        }
        for (const std::string& file : item.out_image_front) {
            pictures.emplace_back(file, item.front_size());
        }
        pictures.emplace_back(item.plate_image,
                              size_of(item.plate_image_width, item.plate_image_height));
        pictures.emplace_back(item.shadow,
                              size_of(item.shadow_image_width, item.shadow_image_height));
        pictures.emplace_back(item.mask, size_of(item.mask_image_width, item.mask_image_height));
    }
    std::erase_if(pictures, [](const auto& picture) { return picture.first.empty(); });
    return pictures;
}

struct Assets : testing::Test {
    /// A family counts only as far as the code still has its strings.
    Names pictures_in_the_code() const {
        Names names = without(strings, endings);
        std::erase_if(names, [](const std::string& name) { return !name.ends_with(".png"); });
        for (const Family& family : families) {
            names.erase(family.format);
            for (const std::string& part : family.parts) {
                if (strings.contains(family.format.empty() ? part : family.format)) {
                    names.insert(family.before + part + family.after);
                }
            }
        }
        return names;
    }

    const std::vector<std::string> code = lines_with_strings("src");
    const Names strings = captures(code, std::regex(R"re("((?:[^"\\]|\\.)*)")re"));
};

TEST_F(Assets, EveryNamedPictureIsBuiltAndEveryBuiltOneIsNamed) {
    Names named = pictures_in_the_code();
    for (const auto& [file, size] : catalogue_pictures()) {
        named.insert(file);
    }
    const std::regex fallback_icon(R"re("url_icon": ".*/(.*)")re");
    for (const std::string& file : captures(lines_with_strings("assets/data"), fallback_icon)) {
        named.insert("cross_v3/" + file);
    }
    EXPECT_THAT(without(named, built(".png")), IsEmpty()) << "missing, or a new family of names";
    EXPECT_THAT(without(built(".png"), named), IsEmpty()) << "unused, or a new family of names";
}

TEST_F(Assets, EveryNamedSoundIsBuiltAndEveryBuiltOneIsNamed) {
    Names sounds;
    for (const std::string& file : built(".ogg")) {
        sounds.insert(fs::path(file).replace_extension());
    }
    Names named = captures(code, std::regex(R"re((?:_sound = |\bplay\(|sounds\.file\()"(\w+)")re"));
    for (const ItemRecord& item : make_items("")) {
        named.insert(item.fx_sound.begin(), item.fx_sound.end());
        if (item.fx_sound_moving) {
            named.insert(*item.fx_sound_moving);
        }
    }
    EXPECT_THAT(without(named, sounds), IsEmpty()) << "missing";

    // Loaded at start-up by a table, so any test of the whole app misses them if they go.
    const Names preloaded{"camera", "shovel_slide_in", "shovel_slide_out"};
    EXPECT_EQ(without(sounds, named), preloaded) << "unused";
}

TEST(CataloguePictures, HaveTheSizesAtWhichTheyAreDrawn) {
    TestEngine game;
    for (const auto& [file, size] : catalogue_pictures()) {
        const auto texture = game.engine.textures.bundled(file);
        ASSERT_TRUE(texture) << file;
        EXPECT_EQ(texture->size().width, size.width) << file;
        EXPECT_EQ(texture->size().height, size.height) << file;
    }
}

}  // namespace
}  // namespace fornelo
