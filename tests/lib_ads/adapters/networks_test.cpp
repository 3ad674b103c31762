// Every adapter against the facts of its network.

#include <gmock/gmock.h>

#include "adapter_bench.h"
#include "engine/core/text.h"
#include "network_facts.h"

namespace fornelo {

// Has to stand in the namespace of NetworkFacts, where GoogleTest finds it by argument-dependent
// lookup. The test names are made from this output, so a provider must be unique and consist of
// letters, digits and underscores.
void PrintTo(const NetworkFacts& facts, std::ostream* out) {
    *out << facts.provider;
}

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using Op = NetworkAdapter::Operation;

// One adapter operation in a form that tests can loop over. Either order or query is set, not
// both.
struct Step {
    std::string name;
    Op operation;
    std::string action;  ///< "{}" is the network's kind of skippable video.
    void (NetworkAdapter::*order)(const Hook&) = nullptr;
    bool (NetworkAdapter::*query)(const Hook&) = nullptr;

    // An order yields false whatever it did, so a true result can come only from a query.
    bool run(NetworkAdapter& adapter, const Hook& hook = AdapterBench::hook()) const {
        if (order) {
            (adapter.*order)(hook);
        }
        return query && (adapter.*query)(hook);
    }
};

// The one name serves as the key into the facts, as the Operation value and as the adapter method,
// so all three must be spelled alike.
#define ORDER(name, action)                            \
    Step {                                             \
#name, Op::name, action, &NetworkAdapter::name \
    }
#define QUERY(name)                                         \
    Step {                                                  \
#name, Op::name, "", nullptr, &NetworkAdapter::name \
    }
// The tests that go through the operations take them from this table. A new adapter operation
// needs a row here as well as an entry in the facts, or its presence goes unchecked.
const Step steps[] = {
    ORDER(load_interstitial, "interstitial_load"),
    QUERY(is_interstitial_ready),
    ORDER(show_interstitial, "interstitial_show"),
    ORDER(load_video, "{}_load"),
    ORDER(show_video, "{}_show"),
    ORDER(load_rewarded_video, "rewarded_load"),
    QUERY(is_rewarded_video_ready),
    ORDER(show_rewarded_video, "rewarded_show"),
    ORDER(load_banner, "banner_load"),
    ORDER(hide_banner, ""),
    ORDER(destroy_banner, ""),
    ORDER(load_panel, ""),
    ORDER(show_panel, ""),
    ORDER(hide_panel, ""),
};

/// What status words mean wherever they are known.
struct Meaning {
    std::string type;
    // Synonyms separated by spaces; they are posted one at a time.
    std::string words;
    // The action that is logged, or empty if nothing is logged.
    std::string action;
    std::string event;
};

// Error, aborted and cancelled videos all end in "playback_ended false", and only the logged
// action tells them apart. An interstitial that fails to show is reported as closed. A click is
// logged without an event, and on a native ad it leaves no mark at all.
const Meaning meanings[] = {
    {"interstitial", "loaded", "interstitial_loaded", "<interstitial_event preload true>"},
    {"interstitial", "noads failed", "interstitial_noads",
     "<interstitial_event preload false why>"},
    {"interstitial", "opened displayed", "interstitial_displayed",
     "<interstitial_event displayed>"},
    {"interstitial", "closed finished show_interstitial_closed", "interstitial_closed",
     "<interstitial_event closed>"},
    {"interstitial", "show_interstitial_error", "interstitial_error",
     "<interstitial_event closed>"},
    {"interstitial", "clicked show_interstitial_clicked", "interstitial_clicked"},
    {"rewardedVideo", "loaded", "rewarded_loaded", "<video_event preload true>"},
    {"rewardedVideo", "noads failed", "rewarded_noads", "<video_event preload false>"},
    {"rewardedVideo", "show_video_started opened displayed playbackBegan", "rewarded_displayed",
     "<video_event displayed>"},
    {"rewardedVideo", "show_video_finished reward playbackEnded", "rewarded_finished",
     "<video_event playback_ended true>"},
    {"rewardedVideo", "show_video_error", "rewarded_error", "<video_event playback_ended false>"},
    {"rewardedVideo", "show_video_aborted", "rewarded_aborted",
     "<video_event playback_ended false>"},
    {"rewardedVideo", "show_video_cancelled", "rewarded_cancelled",
     "<video_event playback_ended false>"},
    {"rewardedVideo", "closed", "rewarded_closed", "<video_event closed>"},
    {"rewardedVideo", "clicked", "rewarded_clicked"},
    {"banner", "loaded", "banner_loaded", "<banner_event show true>"},
    {"banner", "noads failed", "banner_noads", "<banner_event show false>"},
    {"banner", "clicked", "banner_clicked"},
    {"panelView", "loaded", "panel_loaded", "<panel_event preload true>"},
    {"panelView", "noads failed", "panel_noads", "<panel_event preload false>"},
    {"panelView", "opened displayed", "panel_displayed", "<panel_event displayed>"},
    {"panelView", "closed", "panel_closed", "<panel_event closed>"},
    {"native_ad", "loaded", "", "<native_ad_event preload true>"},
    {"native_ad", "noads failed", "", "<native_ad_event preload false why>"},
    {"native_ad", "opened displayed", "", "<native_ad_event displayed>"},
    {"native_ad", "closed", "", "<native_ad_event closed>"},
    {"native_ad", "clicked"},
};

// The empty braces become the end-of-stream iterator. An empty text gives no words.
std::vector<std::string> words_of(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Works on a copy, so the caller's ids stay complete.
template <class Ids>
Ids without(char initial, Ids ids) {
    (initial == 'P' ? ids.pid : initial == 'S' ? ids.sid : ids.tid).reset();
    // The start parameters carry S a second time in their list. Unless that is emptied too, an
    // adapter could still find the id that is meant to be missing.
    if constexpr (std::is_same_v<Ids, InitParams>) {
        if (initial == 'S') {
            ids.sids.clear();
        }
    }
    return ids;
}

struct Network : testing::TestWithParam<NetworkFacts> {
    void post(AdapterBench& bench, const std::string& type, const std::string& status) const {
        // The info is "why" for all statuses, so a trace shows whether an adapter passed it on.
        bench.post({facts.event, facts.provider, type, status, "why"});
    }

    /// For the adapters that remember their readiness.
    void announce_video(AdapterBench& bench) const {
        // Follows bench.ready, so that an adapter that remembers and one that asks its plugin come
        // to the same answer. Both records are then drained, leaving just the effects of the next
        // step.
        post(bench, "rewardedVideo", bench.ready ? "loaded" : "noads");
        bench.take();
        bench.take_actions();
    }

    /// Runs a check for every operation of the network, with a video announced.
    void each_step(AdapterBench& bench,
                   const std::function<void(const Step&, const OperationFacts&)>& check) const {
        for (const Step& step : steps) {
            if (facts.operations.contains(step.name)) {
                SCOPED_TRACE(step.name);
                // Announced anew before each step, because showing a remembered video uses it up
                // and later steps would find none.
                announce_video(bench);
                check(step, facts.operations.at(step.name));
            }
        }
    }

    bool knows(const std::string& type, const std::string& word) const {
        // Compares whole words: a network that knows "show_interstitial_closed" does not thereby
        // know "closed".
        return facts.words.contains(type) &&
               std::ranges::count(words_of(facts.words.at(type)), word) > 0;
    }

    std::string event_for(const Meaning& meaning) const {
        // Appodeal answers loads from its cache, and only logs what the plugin says of them.
        if (is_appodeal && (meaning.words == "loaded" || meaning.words == "noads failed")) {
            return "";
        }
        // Concerns the interstitial alone. A failed native ad is expected to keep its info
        // whatever passes_info says.
        const bool drops_info = !facts.passes_info && meaning.action == "interstitial_noads";
        return drops_info ? "<interstitial_event preload false>" : meaning.event;
    }

    // GoogleTest sets the parameter before it builds the fixture, so it can be read here. The next
    // member is initialized from this one and has to stay below it.
    const NetworkFacts& facts = GetParam();
    const bool is_appodeal = facts.provider == "appodeal";
};

// Appodeal is the exception: it loads its plugin even on Windows, on a simulator and in a build
// that is not native, where the others load nothing.
TEST_P(Network, LoadsItsPluginOnlyWhereThereIsOne) {
    const std::string elsewhere = is_appodeal ? "plugin" : "";
    const std::pair<BenchOptions, std::string> cases[] = {
        {{.target = "amazon"}, "plugin"},
        {{.target = "itunes"}, facts.on_ios},
        {{.target = "windows"}, elsewhere},
        {{.device = simulator_device()}, elsewhere},
        {{.config = {{"nativeBuild", false}}}, elsewhere},
    };
    for (const auto& [options, loaded] : cases) {
        AdapterBench bench(facts.provider, options);
        bench.adapter();
        EXPECT_EQ(bench.loaded, loaded) << options.target << options.config;
        // The calls made on loading are expected of an ordinary plugin only. Where an iOS module
        // or nothing was loaded, the trace must be empty.
        EXPECT_EQ(bench.take(), loaded == "plugin" ? facts.on_load : "");
    }
}

TEST_P(Network, StartsOnce) {
    AdapterBench bench(facts.provider);
    PluginAdapter& adapter = bench.adapter();
    // Drops the calls made on loading, so that the trace below holds one start from two calls of
    // init.
    bench.take();
    adapter.init(AdapterBench::ids());
    adapter.init(AdapterBench::ids());
    EXPECT_EQ(bench.take(), facts.init);
    EXPECT_EQ(bench.take_actions(), "init");
}

// A missing id leads to one of three outcomes. If it is not needed, the SDK starts. If it is
// needed but not waited for, the SDK stays off, yet the adapter counts as initialized and a later
// complete init does nothing. If it is waited for, the adapter stays uninitialized and deaf to
// events until a complete init starts it.
TEST_P(Network, StartsOnlyWithItsIds) {
    for (const char id : {'P', 'S', 'T'}) {
        SCOPED_TRACE(id);
        const bool needed = facts.init_needs.find(id) != std::string::npos;
        const bool waits = needed && facts.waits_for_ids;
        AdapterBench bench(facts.provider);
        bench.adapter().init(without(id, AdapterBench::ids()));
        EXPECT_EQ(text::contains(bench.take(), "init("), !needed);
        EXPECT_EQ(bench.take_actions(), !needed || facts.logs_bare_init ? "init" : "");
        EXPECT_EQ(bench.adapter().initialized(), !waits);

        post(bench, "interstitial", "loaded");
        // Appodeal is silent here in any case, since it merely logs a loaded interstitial.
        EXPECT_EQ(bench.take().empty(), waits || is_appodeal) << "whether it listens";
        bench.adapter().init(AdapterBench::ids());
        EXPECT_EQ(bench.take(), waits ? facts.init : "");
    }
}

TEST_P(Network, CarriesOutItsOperationsAndHasNoOthers) {
    AdapterBench bench(facts.provider);
    PluginAdapter& adapter = bench.start();
    for (const Step& step : steps) {
        // Checked in both directions: an operation that the facts do not list must be denied by
        // has.
        EXPECT_EQ(adapter.has(step.operation), facts.operations.contains(step.name)) << step.name;
    }
    each_step(bench, [&](const Step& step, const OperationFacts& expected) {
        // The plugin answers true and a video is announced, so all queries succeed, while orders
        // give false by their nature.
        EXPECT_EQ(step.run(adapter), step.query != nullptr);
        EXPECT_EQ(bench.take(), expected.trace);
        // The pattern is known only at run time, hence fmt::runtime. With the kind "video",
        // "{}_load" becomes "video_load"; a pattern without braces ignores the argument.
        EXPECT_EQ(bench.take_actions(), fmt::format(fmt::runtime(step.action), facts.video_kind));
    });
}

TEST_P(Network, PassesOverAHookOnlyWhenItLacksANeededId) {
    AdapterBench bench(facts.provider);
    PluginAdapter& adapter = bench.start();
    for (const char id : {'P', 'S', 'T'}) {
        each_step(bench, [&](const Step& step, const OperationFacts& expected) {
            const bool needed = expected.needs.find(id) != std::string::npos;
            // An order gives false with or without the id, so for orders the trace below is what
            // decides.
            EXPECT_EQ(step.run(adapter, without(id, AdapterBench::hook())), step.query && !needed);
            // A readiness remembered from events has no trace even with all ids, so an empty one
            // is right for it too.
            EXPECT_EQ(bench.take().empty(), needed || expected.trace.empty()) << "without " << id;
        });
    }
}

TEST_P(Network, ShowsNothingThatItKnowsIsNotLoaded) {
    AdapterBench bench(facts.provider);
    PluginAdapter& adapter = bench.start();
    // Makes the plugin answer false and also turns the announcement in each_step into "noads",
    // which covers both kinds of adapter.
    bench.ready = false;
    each_step(bench, [&](const Step& step, const OperationFacts& expected) {
        EXPECT_FALSE(step.run(adapter));
        // Restricted to operations whose trace begins with a readiness call, and to the rewarded
        // show. Others may show blindly, and nothing is asserted about their calls.
        if (expected.trace.starts_with("is") || step.operation == Op::show_rewarded_video) {
            // Fyber alone shows a video without looking.
            const bool looks = facts.provider != "fyber" || step.query;
            // Value turns the match into a bool, so one line can demand a show call from one
            // network and forbid it to the rest.
            EXPECT_EQ(testing::Value(bench.take(), ContainsRegex("show[a-z_]*\\(")), !looks);
        }
    });
}

TEST_P(Network, ARememberedVideoIsUsedUpByItsShow) {
    const auto readiness = facts.operations.find("is_rewarded_video_ready");
    if (readiness != facts.operations.end()) {
        const bool remembers = readiness->second.trace.empty();
        AdapterBench bench(facts.provider);
        PluginAdapter& adapter = bench.start();
        // Before any event, an adapter that remembers has nothing to offer, while one that asks
        // gets the plugin's true. After the show the first must be back at false and the second
        // still gets true.
        EXPECT_EQ(adapter.is_rewarded_video_ready(bench.hook()), !remembers);
        announce_video(bench);
        adapter.show_rewarded_video(bench.hook());
        EXPECT_EQ(adapter.is_rewarded_video_ready(bench.hook()), !remembers);
    }
}

TEST_P(Network, IsSilentWithoutItsPlugin) {
    AdapterBench bench(facts.provider);
    // Must come before start: load hands out a null plugin only if linked is already false when it
    // is asked.
    bench.linked = false;
    PluginAdapter& adapter = bench.start();
    // Ironsource alone does not count as initialized without a plugin.
    EXPECT_EQ(adapter.initialized(), facts.provider != "ironsource");
    for (const Step& step : steps) {
        EXPECT_FALSE(adapter.has(step.operation) && step.run(adapter)) << step.name;
    }
    // Chartboost answers the steps with one failed video load; the other networks leave neither
    // calls nor events.
    EXPECT_EQ(bench.take(), facts.provider == "chartboost" ? "<video_event preload false>" : "");
}

TEST_P(Network, TranslatesItsOwnWordsAndNoOthers) {
    AdapterBench bench(facts.provider);
    bench.start();
    for (const Meaning& meaning : meanings) {
        for (const std::string& word : words_of(meaning.words)) {
            SCOPED_TRACE(meaning.type + " " + word);
            post(bench, meaning.type, word);
            EXPECT_EQ(bench.take(), knows(meaning.type, word) ? event_for(meaning) : "");
            EXPECT_EQ(bench.take_actions(), knows(meaning.type, word) ? meaning.action : "");
        }
    }
    // Sent over the engine's bus rather than through post, so it bypasses a listener set on the
    // bench. An event under a foreign name must be ignored by all networks.
    bench.engine.events.dispatch(PluginEvent{"Other", facts.provider, "interstitial", "loaded"});
    EXPECT_EQ(bench.take(), "");
    bench.engine.events.dispatch(PluginEvent{facts.event, "other", "interstitial", "loaded"});
    // Kidoz goes by the event name and accepts a foreign provider. What it then reports still
    // carries its own name, which watch checks.
    EXPECT_EQ(bench.take().empty(), facts.provider != "kidoz");
}

TEST_P(Network, UnderstandsItsStandIn) {
    // The bench's own plugin is out of play here, so the trace holds library events and no plugin
    // calls.
    AdapterBench bench(facts.provider, {.on_stand_ins = true});
    PluginAdapter& adapter = bench.start();
    const auto run = [&](const std::string& name) {
        bench.wait(1000);
        std::ranges::find(steps, name, &Step::name)->run(adapter);
        bench.wait(3000);
        return bench.take();
    };
    // A skippable video reports through interstitial events, so both kinds share the same
    // expectations.
    for (const std::string kind : {"interstitial", "video"}) {
        if (facts.operations.contains("load_" + kind)) {
            EXPECT_EQ(run("load_" + kind), "<interstitial_event preload true>");
            EXPECT_EQ(run("show_" + kind),
                      "<interstitial_event displayed> <interstitial_event closed>");
        }
    }
    if (adapter.has(Op::load_rewarded_video)) {
        EXPECT_EQ(run("load_rewarded_video"), "<video_event preload true>");
        EXPECT_THAT(run("show_rewarded_video"),
                    HasSubstr("<video_event displayed> <video_event playback_ended true>"));
    }
    if (adapter.has(Op::load_banner)) {
        EXPECT_EQ(run("load_banner"), knows("banner", "loaded") ? "<banner_event show true>" : "");
    }
    if (!is_appodeal) {
        // Comes last because it stays in force: from here on, loads of this network fail. The text
        // expected below is cut off before the bracket, as the info may or may not follow.
        bench.stand_ins.ad_plugins[facts.provider].fills = false;
        EXPECT_THAT(run(adapter.has(Op::load_video) ? "load_video" : "load_interstitial"),
                    HasSubstr("<interstitial_event preload false"));
    }
}

INSTANTIATE_TEST_SUITE_P(All, Network, testing::ValuesIn(all_network_facts()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace fornelo
