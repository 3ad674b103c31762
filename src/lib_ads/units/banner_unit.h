#pragma once

#include "lib_ads/mediation.h"
#include "lib_ads/units/pass.h"
#include "lib_ads/units/walk.h"

namespace fornelo {

/// The banner: a rotation that stays on the first hook that fills.
class BannerUnit : private Owner {
public:
    /// How long after a full-screen ad the banner comes back, in seconds.
    static constexpr double return_delay = 1;

    struct Show {
        bool next = false;  ///< Moves on to the next hook.
        bool keep = false;  ///< Leaves `keep_banner_hidden` as it is.
    };
    struct Hide {
        bool destroy = false;
        bool keep = false;
    };

    explicit BannerUnit(Mediation& mediation);

    /// False when the banner is refused, or the pass is over.
    bool show_banner(Show how);
    void hide_banner(Hide how);
    void show_admob_banner(bool on);

    /// Shows the frame where the first hook wants its banner, if the build has one.
    void show_banner_border();

    /// While it is set, no banner shows.
    bool keep_banner_hidden = false;

private:
    bool has_border() const;
    void ask_current();
    void show_next();
    void on_banner_event(const BannerEvent& event);

    Mediation& ads_;
    Waterfall& waterfall_ = ads_.road_map[AdUnit::banner];
    Pass pass_{waterfall_};  // After the waterfall that it walks.
    const bool banner_border_enabled_ = ads_.frame.mivora_settings.banner_border.is_true();
    FirstOpenDelay first_open_{ads_.frame, ads_.log, AdUnit::banner};
    Walk walk_;
};

}  // namespace fornelo
