#pragma once

#include "app/app.h"
#include "devtools/panels/test_panels.h"

namespace fornelo {

/// Covers the game with a list of the test panels, and shows the chosen one above a console.
/// The back key, or the button at the top, leads back to the list.
class PanelHarness : public Group {
public:
    /// The app must have finished its start-up.
    PanelHarness(Parent parent, App& app);

    void print(std::string_view line) { console_.print(line); }

private:
    Group& new_page(const std::string& heading);
    void show_list();
    void show_panel(const std::string& module);

    PanelContext context_;
    Console console_;
    Handle<Group> page_;
};

}  // namespace fornelo
