#pragma once

#include "lib_ads/mediation.h"
#include "lib_ads/units/pass.h"
#include "lib_ads/units/walk.h"

namespace fornelo {

/// The panel: loaded ahead, and shown as soon as the app allows it.
class PanelUnit : private Owner {
public:
    struct Show {
        bool hide = false;  ///< Only sets `keep_panel_hidden`.
        bool keep = false;  ///< Leaves `keep_panel_hidden` as it is.
    };
    struct Hide {
        bool keep = false;
    };

    explicit PanelUnit(Mediation& mediation);

    /// Asks the current hook again, or the next one. A pass without a fill just stops.
    void preload_panel(bool next = false);

    /// False when the panel is refused.
    bool show_panel(Show how);
    void hide_panel(Hide how);

    bool load_kidoz_panel(Show how) { return show_panel(how); }
    void hide_kidoz_panel(Hide how) { hide_panel(how); }

    bool keep_panel_hidden = true;
    bool panel_disabled_on_next_show = false;

private:
    void step(bool next);
    NetworkAdapter* ready_adapter();
    void on_panel_event(const PanelEvent& event);

    Mediation& ads_;
    Waterfall& waterfall_ = ads_.road_map[AdUnit::panel];
    Pass pass_{waterfall_};  // After the waterfall that it walks.
    Walk walk_;
};

}  // namespace fornelo
