#pragma once

#include "engine/display/group.h"

namespace fornelo {

/// One button of a test panel.
struct PanelRow {
    PanelRow(std::string text, Callback action)
        : PanelRow([text] { return text; }, std::move(action)) {}

    /// The label is asked for again after each press.
    PanelRow(std::function<std::string()> label, Callback action)
        : label(std::move(label)), action(std::move(action)) {}

    /// A row for a button that somebody else makes. Null leaves the row out.
    static PanelRow made_by(std::function<DisplayObject*()> maker);

    std::function<std::string()> label;
    Callback action;
    double width = 150;
    std::function<DisplayObject*()> ready_made;
};

struct PanelSection {
    PanelSection(std::initializer_list<PanelRow> rows) : rows(rows) {}

    /// Sets the distance from the last button above it.
    PanelSection at_distance(double units) const;

    /// Leaves the section out unless the condition holds.
    PanelSection only_if(bool condition) const { return condition ? *this : PanelSection{}; }

    std::vector<PanelRow> rows;
    std::optional<double> distance;
};

/// A test panel as a table. Distances are between the buttons' centres.
struct Column {
    std::vector<PanelSection> sections;
    double first_row = 15;
    double step = 25;
    double section_distance = 50;
};

/// Makes the column's buttons in a new group.
Group& build_column(Group& parent, Vec2 position, const Column& column);

}  // namespace fornelo
