// The pictures of the cut pieces, as the build draws them.

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "host/directories.h"
#include "host/png_reader.h"
#include "kitchen/slicer/rules.h"

namespace fornelo::game_slicer {
namespace {

Bitmap read_picture(const std::string& file) {
    std::ifstream stream(resource_directory() / file, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    return read_png(bytes.str(), {}).value_or(Bitmap{});
}

/// The frames, columns by rows, whose outermost pixels are not all clear. A frame of an odd
/// width shares its middle column with the next.
std::vector<int> frames_without_a_margin(const Bitmap& sheet, int columns, int rows) {
    const auto edges = [](int cell, int cells, int pixels) {
        return std::pair{cell * pixels / cells, ((cell + 1) * pixels + cells - 1) / cells - 1};
    };
    std::vector<int> frames;
    for (int frame = 0; frame < columns * rows; ++frame) {
        const auto [left, right] = edges(frame % columns, columns, sheet.size.width);
        const auto [top, bottom] = edges(frame / columns, rows, sheet.size.height);
        bool clear = true;
        for (int x = left; x <= right; ++x) {
            clear = clear && sheet.at(x, top).a == 0 && sheet.at(x, bottom).a == 0;
        }
        for (int y = top; y <= bottom; ++y) {
            clear = clear && sheet.at(left, y).a == 0 && sheet.at(right, y).a == 0;
        }
        if (!clear) {
            frames.push_back(frame + 1);
        }
    }
    return frames;
}

// A frame's border is where its picture ends on the screen, unfiltered: a cut that lay there
// would stair-step as the piece turns. So every piece that can be cut has pictures of its own.
TEST(SlicerPieces, EveryFrameOfACutPictureIsClearAllRound) {
    for (const SliceItem& item : slice_items) {
        if (item.dont_slice()) {
            continue;
        }
        ASSERT_TRUE(item.halves && item.quarters) << item.image;
        for (const std::string suffix : {"", "-hd"}) {
            const std::string halves = item.halves;
            const std::string quarters = item.quarters;
            const Bitmap two = read_picture(halves.substr(0, halves.size() - 4) + suffix + ".png");
            const Bitmap four =
                read_picture(quarters.substr(0, quarters.size() - 4) + suffix + ".png");
            ASSERT_GT(two.size.width, 0) << halves << suffix;
            ASSERT_GT(four.size.width, 0) << quarters << suffix;
            EXPECT_THAT(frames_without_a_margin(two, 2, 1), testing::IsEmpty()) << halves << suffix;
            EXPECT_THAT(frames_without_a_margin(four, 2, 2), testing::IsEmpty())
                << quarters << suffix;
        }
    }
}

}  // namespace
}  // namespace fornelo::game_slicer
