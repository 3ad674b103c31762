#pragma once

#include "crosspromo/icon/icon_button.h"
#include "crosspromo/icon/icon_data.h"
#include "toolkit/parental_gate.h"

namespace fornelo {

/// The game scene's icon of the maker's other games, and the carousel behind it. It outlives its
/// buttons, so that downloads go on and each button continues where the last one stopped.
class LibCrosspromoIcon {
public:
    LibCrosspromoIcon(const Frame& frame, ParentalGate& parental_gate);

    /// The caller places it. It stays invisible until its data and the settings allow it.
    IconButton& new_crosspromo_button(Group& parent, double icon_scale = 1);

    /// Opens the carousel at this game, unless it is open.
    void new_crosspromo(Group& stage, const std::string& app_sku);

    const std::vector<PromotedGame>& games() const { return data_.games(); }

    /// The files of the pictures that the stored list names.
    std::vector<std::string> stored_pictures() const { return data_.stored_pictures(); }

    /// The index of the icon whose turn it is among so many.
    std::size_t next_icon(std::size_t count);

    const Logger log;

private:
    void show_icon(bool no_bounce);
    void on_carousel_closed();

    const Frame& frame_;
    ParentalGate& parental_gate_;
    IconData data_;
    Handle<IconButton> crosspromo_button_obj_;
    Handle<DisplayObject> crosspromo_obj_;
    std::size_t last_icon_id_ = 0;  ///< From 1; 0 before the first icon.
};

}  // namespace fornelo
