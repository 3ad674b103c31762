/*
 * Draws two things over the game: a black cover for the moments around a full-screen ad, and the
 * strip image at the banner's edge. The cover looks after its own end, by timers, touch or ad
 * events, while the strip stays until it is hidden or removed. Both are reached through handles
 * that the stage display keeps between calls.
 */
#include "lib_ads/stage_ad_display.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "frame/ad_events.h"
#include "toolkit/lib_object.h"

namespace fornelo {
namespace {

class AdLoadingScreen : public ManagedObject {
public:
    AdLoadingScreen(Parent parent, const Frame& frame) : ManagedObject(parent, frame) {
        // The ad opens over it, and the finger must not act beneath either.
        engine().touches.cancel();
        // Spans the whole visible area, so nothing of the game shows through while the ad opens.
        add<Rect>({.size = frame.layout.visible.size(),
                   .position = Screen::centre,
                   .fill = Color::black()});
        // A tap in the first 500 ms does not close the cover; after 2000 ms it goes by itself,
        // even if no ad event arrives.
        after(closable_after, [this] { closable_ = true; });
        after(longest_life, [this] { destroy(); });
        on_touch([this](const TouchEvent& touch) {
            if (closable_ && touch.began()) {
                destroy();
            }
            return true;
        });

        EventBus& events = frame.runtime.events;
        events.listen<InterstitialClose>(*this, [this](const auto&) { destroy(); });
        events.listen<RewardedVideoEvent>(*this, [this](const RewardedVideoEvent& event) {
            if (event.action == AdAction::playback_ended) {
                destroy();
            }
        });
    }

private:
    static constexpr Millis closable_after = 500;
    static constexpr Millis longest_life = 2000;

    bool closable_ = false;
};

}  // namespace

void StageAdDisplay::open_loading_screen() {
    // Taking down the previous cover first keeps repeated calls from stacking them.
    close_loading_screen();
    ad_loading_screen_ = stage_.add<AdLoadingScreen>(frame_);
}

void StageAdDisplay::show_border(Edge edge) {
    if (!banner_bg_) {
        banner_bg_ = stage_.add<Image>({.file = "lib_ads/lib_ads_banner.png",
                                        .size = Size{570, 60},
                                        .anchor = anchors::top_centre});
        banner_bg_->swallow_touches();
    }
    // In landscape the strip is pushed 8 units past the edge, so 52 of its 60 units stay in view.
    const double beyond_edge = frame_.mivora_settings.orientation == "landscape" ? 8 : 0;
    const Box area = frame_.layout.visible.grown(beyond_edge);
    banner_bg_->set_position({Screen::centre.x, edge == Edge::bottom ? area.bottom : area.top});
    // The anchor is the image's top centre, so a half turn at the bottom edge makes it reach up
    // into the screen.
    banner_bg_->rotation = edge == Edge::bottom ? 180 : 0;
    banner_bg_->visible = true;
}

void StageAdDisplay::hide_border() {
    if (banner_bg_) {
        banner_bg_->visible = false;
    }
}

}  // namespace fornelo
