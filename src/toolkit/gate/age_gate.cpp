/*
 * Cuts the sheet into 85 frames and adds a sprite that plays them in one cycle: 16 full rows of 5
 * first, row by row, then the five cells listed by hand.
 */
#include "toolkit/gate/age_gate.h"

#include "engine/display/image.h"
#include "engine/engine.h"

namespace fornelo {
namespace {

constexpr Size gate_frame_size{45, 45};
constexpr Vec2 gate_first_frame{2, 2};
constexpr double gate_pitch = 49;
constexpr int full_rows = 16;
constexpr int gate_columns = 5;
// Column first, then row: the film runs down column 0 from row 16 to 19 and ends in column 1 of
// row 16.
constexpr Vec2 last_cells[] = {{0, 16}, {0, 17}, {0, 18}, {0, 19}, {1, 16}};
constexpr Millis gate_cycle = 3119.997803;

}  // namespace

void add_age_gate_animation(Group& parent, Vec2 position) {
    ImageSheet sheet{.file = "images/parental_gate/age_gate.png"};
    sheet.texture = parent.engine().textures.bundled(sheet.file);
    const auto add_frame = [&](Vec2 cell) {
        // Cell {1, 16} lies at 2 + 49 = 51 across and 2 + 16 * 49 = 786 down.
        sheet.frames.push_back(Box::at(gate_first_frame + cell * gate_pitch, gate_frame_size));
    };
    for (int i = 0; i < full_rows * gate_columns; ++i) {
        add_frame({double(i % gate_columns), double(i / gate_columns)});
    }
    std::ranges::for_each(last_cells, add_frame);
    parent.add<Sprite>(std::make_shared<const ImageSheet>(std::move(sheet)), gate_cycle, position);
}

}  // namespace fornelo
