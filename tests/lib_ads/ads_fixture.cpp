/*
 * Builds hooks and records as JSON and runs the ad library against networks that exist only in
 * memory. A record goes in as the answer to the settings request, the library asks the rig for an
 * adapter by key, and that adapter notes each operation in the rig before it hands loads and shows
 * to the test's callbacks. Answers travel back to the library as events on the bus. Time moves
 * only when the rig waits or skips, so the record must be served after the library has opened its
 * request.
 */
#include "ads_fixture.h"

namespace fornelo::ads_test {
namespace {

// The type is written last and wins over a `ty` among the fields.
Json typed(const std::string& pid, const char* type, Json fields) {
    fields["ty"] = type;
    return hook(pid, fields);
}

// The changes replace whole keys at the top level, so a test that passes `lib_ads_config` has to
// list every provider it needs.
Json with_every_unit(const Json& changes) {
    const Json providers{{"a", true}, {"b", true}, {"mivora", true}, {"ironsource", true}};
    Json config{{"lib_ads_config", {{"play", providers}, {"itunes", providers}}},
                {"banners_disabled", false},
                {"ironsource_mediation", false},
                {"fo_delay_interstitial", 0},
                {"fo_delay_banner", 0}};
    config.update(changes);
    return config;
}

}  // namespace

Json hook(const std::string& pid, const Json& fields) {
    // An id without digits is its own provider, since `substr` then takes the whole text.
    const std::string name = pid.substr(0, pid.find_first_of("0123456789"));
    Json result{
        {"p", name == "house" ? "mivora" : name}, {"pid", pid}, {"pr", 1}, {"ty", "interstitial"}};
    // The fields are laid over the defaults, so a test can also give a hook another provider or
    // priority than its id suggests.
    result.update(fields);
    return result;
}

Json video(const std::string& pid, Json fields) {
    return typed(pid, "rewarded_video", std::move(fields));
}

Json banner(const std::string& pid, Json fields) {
    return typed(pid, "banner", std::move(fields));
}

Json panel(const std::string& pid, Json fields) {
    return typed(pid, "panel", std::move(fields));
}

Json record(const std::vector<Json>& hooks, const Json& fields) {
    Json result{{"a", "fornelo"}, {"h", "exit"}, {"s", {{"play", hooks}, {"itunes", hooks}}}};
    result.update(fields);
    return result;
}

// A banner is answered with a show that names no provider, the others with a preload that does.
// Any type not named here is answered as an interstitial.
void answer_load(EventBus& events, const Hook& hook, bool fills) {
    const AdReport report{.action = AdAction::preload, .success = fills, .provider = hook.p};
    if (hook.ty == HookType::banner) {
        events.dispatch(BannerEvent{{.action = AdAction::show, .success = fills}});
    } else if (hook.ty == HookType::panel) {
        events.dispatch(PanelEvent{report});
    } else if (hook.ty == HookType::rewarded_video) {
        events.dispatch(VideoEvent{report});
    } else {
        events.dispatch(InterstitialEvent{report});
    }
}

// Stands in for a network. Being nested, it may write to the private log and the last provider of
// its rig.
class AdsRig::Adapter : public NetworkAdapter {
public:
    Adapter(AdsRig& rig, Operations operations)
        : NetworkAdapter(std::move(operations)), rig_(rig) {}

    void init(const InitParams& ids) override { note(Operation::init, {.pid = ids.pid}); }
    void load_interstitial(const Hook& hook) override { load(Operation::load_interstitial, hook); }
    void show_interstitial(const Hook& hook) override { show(Operation::show_interstitial, hook); }
    bool is_interstitial_ready(const Hook&) override { return rig_.ready; }
    void load_video(const Hook& hook) override { load(Operation::load_video, hook); }
    void show_video(const Hook& hook) override { show(Operation::show_video, hook); }
    void load_rewarded_video(const Hook& hook) override {
        load(Operation::load_rewarded_video, hook);
    }
    void show_rewarded_video(const Hook& hook) override {
        show(Operation::show_rewarded_video, hook);
    }
    bool is_rewarded_video_ready(const Hook&) override { return rig_.ready; }
    void load_banner(const Hook& hook) override { load(Operation::load_banner, hook); }
    void hide_banner(const Hook& hook) override { note(Operation::hide_banner, hook); }
    void destroy_banner(const Hook& hook) override { note(Operation::destroy_banner, hook); }
    void load_panel(const Hook& hook) override { load(Operation::load_panel, hook); }
    void show_panel(const Hook& hook) override { note(Operation::show_panel, hook); }
    void hide_panel(const Hook& hook) override { note(Operation::hide_panel, hook); }

private:
    /// A hook goes by its `sid` where it has one, as an override unit does.
    void note(Operation operation, const Hook& hook) {
        // Fails the test if the library calls an operation that this adapter was made without.
        EXPECT_TRUE(has(operation));
        rig_.calls_[operation].push_back(hook.sid.value_or(hook.pid.value_or("")));
    }

    void load(Operation operation, const Hook& hook) {
        // The load is noted first, because the callback may answer at once and the library may go
        // on to its next call from within it.
        note(operation, hook);
        rig_.on_load(hook);
    }

    void show(Operation operation, const Hook& hook) {
        note(operation, hook);
        // Set before the callback, so that events sent from there can already rely on it. Panels
        // don't come through here and leave it alone.
        rig_.last_shown_provider_ = hook.p;
        rig_.on_show(hook);
    }

    AdsRig& rig_;
};

AdsRig::AdsRig(const Json& config, const std::string& target)
    : TestFrame({.target = target,
                 .device = target == "itunes" ? ios_device() : android_device(),
                 .config = with_every_unit(config)}) {}

NetworkAdapter* AdsRig::adapter(const std::string& key) {
    NetworkAdapter::Operations operations;
    // Relies on `hide_panel` being the last operation; one added after it would be missing from
    // every adapter.
    for (int index = 0; index <= static_cast<int>(Operation::hide_panel); ++index) {
        operations.insert(static_cast<Operation>(index));
    }
    if (lacks.contains(key)) {
        operations.erase(lacks[key]);
    }
    // The first adapter made for a key is kept and a later one is thrown away, so a change to
    // `lacks` has no effect once the key has been asked for.
    const auto entry = adapters_.try_emplace(key, std::make_unique<Adapter>(*this, operations));
    return entry.first->second.get();
}

bool AdsRig::serve(const Json& record) {
    const bool asked = http.answer("get_settings_v3", {.status = 200, .response = record.dump()});
    // Gives the library time to take in the answer before the test goes on.
    wait(50);
    return asked;
}

void AdsRig::launch(const Json& record) {
    wait(1050);
    EXPECT_TRUE(serve(record));
}

void AdsRig::start(const std::vector<Json>& hooks) {
    launch(record(hooks));
    wait(10'000);
}

std::string AdsRig::watch_interstitial() {
    if (!lib_ads.interstitials.show_interstitial("exit", {.force = true})) {
        return "none";
    }
    // The library waits to hear from the network, so the rig reports both steps in the name of the
    // provider that was shown last.
    for (const AdAction action : {AdAction::displayed, AdAction::closed}) {
        events.dispatch(InterstitialEvent{{.action = action, .provider = last_shown_provider_}});
    }
    wait(2500);
    // Empties the log as well. `at` throws if the library claimed a show that no adapter has
    // noted.
    return take(Operation::show_interstitial).at(0);
}

void AdsRig::stay_away(Seconds time) {
    events.dispatch(SystemEvent{SystemEvent::Type::applicationSuspend});
    // The clock moves between the two events, so the library finds the time gone when the app
    // resumes.
    virtual_clock.skip(time);
    events.dispatch(SystemEvent{SystemEvent::Type::applicationResume});
}

}  // namespace fornelo::ads_test
