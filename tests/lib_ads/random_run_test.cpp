/*
 * Drives the whole library with random records, steps and network answers, and then walks very
 * long hook lists. RandomRun hooks itself into the rig's load, show and start callbacks, where it
 * compares what the library does with its own notes of when ads started and ended. Each draw comes
 * from one seeded generator, so a seed in the failure trace replays the same run; adding or moving
 * a draw changes what every seed does.
 */
#include "ads_fixture.h"

namespace fornelo::ads_test {
namespace {

/// A random record under networks that answer at once, late, twice or never. It keeps its own
/// account of pacing and consent, and holds the library to it.
class RandomRun {
public:
    explicit RandomRun(int seed) {
        random_.seed(seed);
        record_ = random_record();
        consent_ = random_.coin();
        // One provider lacks one operation for the whole run, and ironsource can never be
        // initialised, so the library has to pass over hooks it cannot use.
        rig_.lacks[random_.pick(Texts{"a", "b", "mivora"})] =
            static_cast<Operation>(random_.between(0, static_cast<int>(Operation::hide_panel)));
        rig_.lacks["ironsource"] = Operation::init;
        ads_.interstitials.walk.set_xp_counted_mode(random_.between(0, 3) > 0);
        // No load may come before the start. The hook is captured by value because the answer may
        // run up to 20 s after this call has returned.
        rig_.on_load = [this](const Hook& hook) {
            EXPECT_TRUE(started_);
            unreliably([this, hook] { answer_load(rig_.events, hook, random_.coin()); });
        };
        rig_.on_show = [this](const Hook& hook) { on_show(hook); };
        rig_.events.listen<LibAdsV2Event>(rig_, [this](const LibAdsV2Event& event) {
            // Consent must hold at the moment of starting. Each start also resets the time from
            // which the first wait is measured.
            if (event.phase == "pre_init") {
                EXPECT_TRUE(consent_);
                started_ = rig_.clock.now();
            }
        });
    }

    // Takes one random step. The record may be served when nobody asked, and consent may come and
    // go, but no request may leave before the library has started.
    void take_a_step() {
        const Callback steps[] = {
            [&] { rig_.wait(random_.between(0, 12'000)); },
            [&] { rig_.virtual_clock.skip(random_.between(0, min_time)); },
            [&] { rig_.serve(record_); },
            [&] { ads_.show_interstitial("exit"); },
            [&] { ads_.check_will_show_interstitial("exit"); },
            [&] { ads_.videos.is_video_ready().ready ? ads_.videos.show_video() : void(); },
            [&] { random_.coin() ? ads_.hide_banner() : ads_.restore_banner(); },
            [&] { ads_.panels.show_panel({.hide = random_.coin()}); },
            [&] { rig_.stay_away(random_.between(0, 4000)); },
            [&] { consent_ = random_.between(0, 3) > 0; },
            [&] { rig_.events.dispatch(LibCmpEvent{}); },
        };
        random_.pick(steps)();
        EXPECT_TRUE(started_ || rig_.http.requests.empty());
    }

    int interstitials_shown = 0;

private:
    // Goes into the record as "tba" and is also what on_show() checks against, so the two cannot
    // drift apart.
    static constexpr int min_time = 30;

    Json random_record() {
        const Texts providers{"a", "b", "house", "house", "ironsource"};
        const Texts types{"interstitial",   "interstitial", "interstitial", "interstitial_video",
                          "rewarded_video", "banner",       "panel"};
        std::vector<Json> hooks(random_.between(0, 14));
        for (Json& one : hooks) {
            one = hook(random_.pick(providers), {{"ty", random_.pick(types)},
                                                 {"pr", random_.between(1, 5)},
                                                 {"cap", random_.between(0, 3)},
                                                 {"mid", random_.between(0, 2)},
                                                 {"fpe", random_.between(0, 1)},
                                                 {"s", random_.between(0, 1)}});
        }
        return record(hooks, {{"tba", min_time}, {"uh", random_.between(0, 2)}});
    }

    void unreliably(const Callback& answer) {
        // One answer in five never comes and one in five comes twice. Each copy is delivered at
        // once or up to 20 s later, so a close can arrive before its display.
        for (int count = random_.pick(std::array{0, 1, 1, 1, 2}); count > 0; --count) {
            if (random_.coin()) {
                answer();
            } else {
                rig_.timers.after(rig_, random_.between(0, 20'000), answer);
            }
        }
    }

    // Judges each interstitial at the moment it is shown, then plays the network's part. A
    // rewarded video is not judged, but its end counts as an ad for the pacing that follows.
    void on_show(const Hook& hook) {
        if (hook.ty == HookType::rewarded_video) {
            unreliably([this] {
                last_ad_ = rig_.clock.now();
                rig_.events.dispatch(VideoEvent{{.action = AdAction::playback_ended}});
            });
            return;
        }
        // A hook with s set may show without a wait as long as no ad has been noted.
        const bool is_first_chance = hook.s && !last_ad_;
        if (!is_first_chance) {
            // An empty optional sorts below any value, so until the first ad the start counts.
            // Started at 100 with no ad, a show is due from 130; after a close at 125, from 155.
            EXPECT_GE(rig_.clock.now() - std::max(last_ad_, started_).value(), min_time);
        }
        ++interstitials_shown;
        last_ad_ = rig_.clock.now();
        for (const AdAction action : {AdAction::displayed, AdAction::closed}) {
            unreliably([this, action, provider = hook.p] {
                // Noted before the dispatch, so that a show set off by the event is already
                // measured from this close. A display leaves the time alone.
                last_ad_ = action == AdAction::closed ? rig_.clock.now() : last_ad_;
                rig_.events.dispatch(InterstitialEvent{{.action = action, .provider = provider}});
            });
        }
    }

    Random random_;
    AdsRig rig_;
    // This reference and the next point into rig_, which must therefore be declared before them.
    LibAdsV2& ads_ = rig_.lib_ads;
    bool& consent_ = rig_.stand_ins.google_ump.ads_allowed;
    Json record_;
    std::optional<Seconds> started_;
    std::optional<Seconds> last_ad_;
};

TEST(AdLibrary, KeepsPacingAndConsentWhateverHappens) {
    int interstitials_shown = 0;
    // Stops at the first seed that fails, so that its messages are not buried under those of later
    // ones.
    for (int seed = 1; seed <= 80 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        RandomRun run(seed);
        for (int step = 0; step < 300; ++step) {
            run.take_a_step();
        }
        interstitials_shown += run.interstitials_shown;
    }
    EXPECT_GT(interstitials_shown, 80) << "too few to say anything of the pacing";
}

TEST(AdLibrary, WalksThousandsOfHooksThatAnswerInsideTheCall) {
    constexpr std::size_t count = 10'000;
    const std::pair<Json, Operation> cases[] = {{hook("a"), Operation::load_interstitial},
                                                {hook("house"), Operation::load_interstitial},
                                                {banner("a"), Operation::load_banner},
                                                {panel("a"), Operation::load_panel}};
    for (const auto& [one, load] : cases) {
        AdsRig rig;
        // Every hook is refused, and each must still be loaded exactly once, without the refusals
        // nesting into one another.
        rig.sold_out = {"a", "house"};
        rig.start(std::vector(count, one));
        EXPECT_EQ(rig.take(load).size(), count) << one;
    }

    // The rewarded unit waits between answers, so only hooks that it passes over make a long walk.
    AdsRig rig;
    // A cap of 0 keeps these hooks from ever being loaded, so b at the very end is the only load.
    std::vector hooks(count, video("a", {{"cap", 0}}));
    hooks.push_back(video("b"));
    rig.start(hooks);
    EXPECT_EQ(rig.take(Operation::load_rewarded_video), Texts{"b"});
}

}  // namespace
}  // namespace fornelo::ads_test
