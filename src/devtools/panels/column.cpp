/*
 * Turns a Column table into a Group of buttons placed one below another. build_column walks the
 * sections in order and asks make_button for each row's button; a section's distance applies to
 * its first button and the column's step to those after it.
 */
#include "devtools/panels/column.h"

#include "engine/widgets/push_button.h"

namespace fornelo {
namespace {

constexpr double centre_line = 75;
constexpr double button_height = 30;

DisplayObject* make_button(Group& group, const PanelRow& row) {
    if (row.ready_made) {
        return row.ready_made();
    }
    // The press callback needs the button that add returns only afterwards, so both share a handle
    // that is filled once the button exists. The handle is tested after the action, because the
    // action may have ended the button.
    const auto self = std::make_shared<Handle<PushButton>>();
    const auto press = [self, row] {
        row.action();
        if (*self) {
            (*self)->set_label(row.label());
        }
    };
    *self = group.add<PushButton>(
        {.size = {row.width, button_height}, .label = row.label(), .onRelease = press});
    return self->get();
}

}  // namespace

PanelRow PanelRow::made_by(std::function<DisplayObject*()> maker) {
    PanelRow row("", {});
    row.ready_made = std::move(maker);
    return row;
}

PanelSection PanelSection::at_distance(double units) const {
    PanelSection moved = *this;
    moved.distance = units;
    return moved;
}

Group& build_column(Group& parent, Vec2 position, const Column& column) {
    auto& group = parent.add<Group>(position);
    std::optional<double> last_y;
    for (const PanelSection& section : column.sections) {
        double distance = section.distance.value_or(column.section_distance);
        for (const PanelRow& row : section.rows) {
            if (DisplayObject* button = make_button(group, row)) {
                // With the default distances, a section of two buttons and one of a single button
                // land at 15, 40 and 90. A null first row leaves the section's distance to the
                // next row.
                last_y = last_y ? *last_y + distance : column.first_row;
                group.insert(*button);
                button->set_position({centre_line, *last_y});
                distance = column.step;
            }
        }
    }
    return group;
}

}  // namespace fornelo
