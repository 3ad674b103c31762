#pragma once

#include <set>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/core/system_events.h"
#include "frame/ad_events.h"
#include "lib_ads/hook.h"

namespace fornelo {

/// What stands between the ad library and one ad network.
///
/// The library guarantees:
/// - It calls only the operations that the adapter `has`. A missing one is not a no-fill: a
///   waterfall rests at a hook that it cannot load, and never serves a provider without `init`.
/// - No load or show comes before `init`. `init` comes again with every restart of the library.
/// - A hook lives only as long as the call.
///
/// An adapter answers on the event bus (frame/ad_events.h) with its own provider key, later or
/// inside the call. It acts on its first `init` only. Answers that come late, twice or never do no
/// harm.
class NetworkAdapter : public Owner {
public:
    enum class Operation {
        init,
        load_interstitial,
        show_interstitial,
        is_interstitial_ready,
        load_video,
        show_video,
        load_rewarded_video,
        show_rewarded_video,
        is_rewarded_video_ready,
        load_banner,
        hide_banner,
        destroy_banner,
        load_panel,
        show_panel,
        hide_panel,
    };
    using Operations = std::set<Operation>;

    explicit NetworkAdapter(Operations operations) : operations_(std::move(operations)) {}
    virtual ~NetworkAdapter() = default;

    bool has(Operation operation) const { return operations_.contains(operation); }

    virtual void init(const InitParams&) {}

    /// A load is answered by InterstitialEvent `preload`, a show by `displayed` and `closed`.
    virtual void load_interstitial(const Hook&) {}
    virtual void show_interstitial(const Hook&) {}
    virtual bool is_interstitial_ready(const Hook&) { return false; }

    /// A skippable video that serves as an interstitial, and is answered like one.
    virtual void load_video(const Hook&) {}
    virtual void show_video(const Hook&) {}

    /// A load is answered by VideoEvent `preload`, a show by `displayed` and `playback_ended`.
    virtual void load_rewarded_video(const Hook&) {}
    virtual void show_rewarded_video(const Hook&) {}
    virtual bool is_rewarded_video_ready(const Hook&) { return false; }

    /// Loading a banner also shows it, and is answered by BannerEvent `show`.
    virtual void load_banner(const Hook&) {}
    virtual void hide_banner(const Hook&) {}
    virtual void destroy_banner(const Hook&) {}

    /// A load is answered by PanelEvent `preload`.
    virtual void load_panel(const Hook&) {}
    virtual void show_panel(const Hook&) {}
    virtual void hide_panel(const Hook&) {}

    /// Every adapter of the record in use hears the app's lifecycle, ahead of the library.
    virtual void onSystemEvent(const SystemEvent&) {}

private:
    Operations operations_;
};

}  // namespace fornelo
