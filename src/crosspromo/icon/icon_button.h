#pragma once

#include <vector>

#include "crosspromo/icon/icon_list.h"
#include "engine/render/picture_budget.h"
#include "toolkit/lib_object.h"

namespace fornelo {

class LibCrosspromoIcon;
struct ShowCrosspromoIcon;

/// Shows the icon of one game after the other. A tap opens the carousel at that game.
class IconButton : public ManagedObject {
public:
    IconButton(Parent parent, const Frame& frame, LibCrosspromoIcon& module, double icon_scale);

    /// The games are ready: shows them if the settings allow it.
    void show_icon(bool no_bounce);

    /// Stops the rotation, and moves on to the next game after the delay.
    void change_icon_after(Millis delay);

private:
    struct Icon {
        Group* picture;
        Millis display_time;
    };

    void load_icons();
    void change_crosspromo_icon();
    void press(const std::string& app_sku);
    void open_carousel(const std::string& app_sku);
    void remote_config_event();
    void show_crosspromo_icon(const ShowCrosspromoIcon& event);
    void on_destroy() override;

    LibCrosspromoIcon& module_;
    const double icon_scale_;
    Group& icons_layer_ = add_layer("icons");
    std::vector<Icon> icons_;
    bool enabled_ = true;
    bool reload_on_icon_change_ = false;
    bool can_be_visible_ = false;  ///< Only the setting `show_crosspromo_icon` keeps it hidden.
    TaskSlot auto_icon_change_;

    // It holds the icons of every game at once, however many a list brings.
    PictureBudget pictures_;
};

}  // namespace fornelo
