/*
 * Checks how a settings record from the server becomes the hooks and provider parameters that the
 * ad library works with. Records are built from small hook helpers, parsed under a given app
 * configuration and compared as short texts. Validity is strict and covers the whole record, while
 * the parser is lenient: it drops or mends single entries and keeps the rest.
 */
#include "ads_fixture.h"

namespace fornelo::ads_test {
namespace {

using testing::ElementsAre;

ParsedRecord parse(const Json& record, const Json& config = Json::object()) {
    // The configuration acts through the rig: the library derives its options from it, and the
    // parser reads those.
    AdsRig rig(config);
    const Mediation& ads = rig.lib_ads.mediation;
    return parse_settings(record, rig.mivora_settings, ads.options);
}

Json only_providers(const Texts& keys) {
    Json config;
    for (const std::string& key : keys) {
        // Providers are switched on per store, here for "play".
        config["lib_ads_config"]["play"][key] = true;
    }
    return config;
}

/// Every hook that is left as "unit:provider:pid".
Texts hooks_of(const ParsedRecord& parsed) {
    Texts hooks;
    // Goes unit by unit, so expected lists are grouped in the order of `ad_units`, and only within
    // a unit do they show the parser's order. Every hook that is left must have a pid, as it is
    // read without a check.
    for (const AdUnit unit : ad_units) {
        for (const Hook& hook : parsed.hooks[unit]) {
            hooks.push_back(fmt::format("{}:{}:{}", to_string(unit), hook.p, *hook.pid));
        }
    }
    return hooks;
}

TEST(AdRecord, IsValidOnlyForThisAppAndStoreWithCompleteHooks) {
    // One incomplete hook is enough to make the whole record invalid, even beside a good one. A
    // null "ty" counts as missing, and a "pr" of false is not accepted as a priority.
    const std::pair<Json, bool> cases[] = {
        {record({}), true},
        {record({hook("a", {{"pid", ""}})}), true},
        {record({}, {{"a", "another"}}), false},
        {record({}, {{"s", {{"amazon", Json::array()}}}}), false},
        {record({}, {{"s", {{"play", "a list"}}}}), false},
        {record({hook("a"), hook("b", {{"ty", nullptr}})}), false},
        {record({hook("a", {{"pr", false}})}), false},
        {record({Json(7)}), false},
        {Json::array({1, 2}), false},
    };
    const AdsRig rig;
    for (auto [candidate, valid] : cases) {
        EXPECT_EQ(is_valid_settings(candidate, rig.mivora_settings), valid) << candidate;
    }
}

TEST(AdRecord, KeepsRenamesAndOrdersHooks) {
    // One hook for each kind of unit, so that what is missing from a result shows which units were
    // switched off.
    const Json each_unit = record({hook("a1"), banner("a2"), video("a3"), panel("a4")});
    // Priorities may be texts but are compared as numbers: 2 comes before "10", which would be
    // first as text. The hooks with 2 and "2" are equal and stay in record order, and "first" is
    // no number, so its hook goes. A hook with an old provider key can come out under another
    // provider, with its "tid" as the pid. A list of hook names that holds only a comma and blanks
    // drops the interstitial but not the video.
    const struct {
        const char* what;
        Json record;
        Json config;
        Texts hooks;
    } cases[] = {
        {"by priority, then in record order; no number, no hook",
         record({hook("a1", {{"pr", "10"}}), hook("b", {{"pr", 2}}), hook("a2", {{"pr", "2"}}),
                 hook("a3", {{"pr", "first"}})}),
         Json::object(),
         {"interstitial:b:b", "interstitial:a:a2", "interstitial:a:a1"}},
        {"unknown providers and types",
         record({hook("admob"), hook("a", {{"ty", "native"}})}),
         Json::object(),
         {}},
        {"old provider keys",
         record({hook("chartboost1", {{"tid", "ours"}}), hook("chartboost2", {{"tid", ""}}),
                 hook("mobvista1"), hook("m", {{"p", "mobvista3"}}), hook("superawesome1"),
                 hook("s", {{"p", "superawesome2"}})}),
         only_providers({"mivora", "mobvista", "superawesome"}),
         {"interstitial:mivora:ours", "interstitial:mobvista:m", "interstitial:superawesome:s"}},
        {"units that are switched off",
         each_unit,
         {{"banners_disabled", true}, {"rewarded_videos_disabled", true}},
         {"interstitial:a:a1", "panel:a:a4"}},
        {"rewarded videos without ads",
         each_unit,
         {{"showAds", false}, {"force_show_rewarded", true}},
         {"video:a:a3"}},
        {"no hook names",
         record({hook("a1"), video("a2")}, {{"h", " , "}}),
         Json::object(),
         {"video:a:a2"}},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(hooks_of(parse(one.record, one.config)), one.hooks) << one.what;
    }
}

TEST(AdRecord, ReadsLooseValues) {
    const ParsedRecord parsed = parse(
        record({hook("a1", {{"cap", "2"}, {"s", "1"}, {"par", R"({"yAlign":"bottom","cap":5})"}}),
                hook("a2", {{"cap", "many"}, {"fpe", "1"}, {"mid", 0}, {"par", "{broken"}})},
               {{"eu", 1}, {"h", " one, t wo ,,"}}));
    EXPECT_TRUE(parsed.is_eu);
    // Blanks go even from within a name, so "t wo" becomes "two", and empty entries between commas
    // are skipped.
    EXPECT_THAT(parsed.hook_names, ElementsAre("one", "two"));
    const auto& hooks = parsed.hooks[AdUnit::interstitial];
    ASSERT_EQ(hooks.size(), 2);
    // The hook's own "cap" of "2" wins over the 5 inside "par", which is JSON within a text and
    // still supplies `yAlign`.
    EXPECT_EQ(hooks[0].cap, 2);
    EXPECT_TRUE(hooks[0].s);
    EXPECT_EQ(hooks[0].yAlign, "bottom");
    // A cap that is no number becomes 1, and a "par" that cannot be parsed is ignored without
    // losing the hook.
    EXPECT_EQ(hooks[1].cap, 1);
    // The text "1" does not switch this flag on, though it does for `s` above.
    EXPECT_FALSE(hooks[1].fpe);
    EXPECT_FALSE(hooks[1].mid);
}

TEST(AdRecord, GivesEachProviderItsStartParameters) {
    const auto providers =
        parse(record({hook("a1", {{"ty", "native"}}), hook("a2"), banner("admob1"), hook("admob2"),
                      video("admob3"), hook("appodeal"), video("appodeal"),
                      hook("vungle", {{"sid", "x"}}), video("vungle", {{"sid", "y"}})}),
              only_providers({"a", "admob", "appodeal", "vungle"}))
            .providers;
    ASSERT_EQ(providers.size(), 4);
    // This pid comes from a hook whose type is unknown: the hook itself is dropped, but it still
    // supplies the start parameter.
    EXPECT_EQ(providers[0].init_params.pid, "a1");
    // The interstitial's pid is taken, although a banner of the same provider stands before it in
    // the record.
    EXPECT_EQ(providers[1].init_params.pid, "admob2");
    // The remaining two providers gather values from all their hooks, in record order: one the
    // types, the other the "sid" of each.
    EXPECT_THAT(providers[2].init_params.types, ElementsAre("interstitial", "rewarded_video"));
    EXPECT_THAT(providers[3].init_params.sids, ElementsAre("x", "y"));
}

}  // namespace
}  // namespace fornelo::ads_test
