#pragma once

#include "crosspromo/lib_crosspromo_v3.h"
#include "engine/scenes.h"
#include "kitchen/menu/play_button.h"
#include "toolkit/toolkit.h"

namespace fornelo {

/// The home screen: the title, Play, the sound and music switches and the links for grown-ups.
class MenuScene : public Scene {
public:
    /// What every visit sets going that outlives the menu.
    struct Hooks {
        Callback load_gdpr_notice;
        Callback init_notifications;
    };

    MenuScene(Parent parent, const Toolkit& toolkit, LibCrosspromoV3& more_games, Hooks hooks)
        : Scene(parent), toolkit_(toolkit), more_games_(more_games), hooks_(std::move(hooks)) {}

    void will_enter() override { hooks_.load_gdpr_notice(); }
    void enter() override;
    void exit() override;
    void did_exit() override { more_games_.destroy(); }

private:
    void add_privacy_link();
    void add_toggles();
    void add_version_text();
    void add_logo();

    void on_play();
    void set_sound(bool on);
    void set_music(bool on);

    /// A y that keeps its distance from the visible bottom edge.
    double from_bottom(double y) const { return frame_.layout.calcYBottom_exact(y); }

    const Toolkit& toolkit_;
    LibCrosspromoV3& more_games_;
    const Hooks hooks_;
    const Frame& frame_ = toolkit_.frame;
    const Settings& settings_ = frame_.mivora_settings;
    Handle<PlayButton> play_button_;
    bool input_enabled_ = true;
};

}  // namespace fornelo
