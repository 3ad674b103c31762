#include <cstdio>
#include <fstream>

#include "engine/io/crypto.h"
#include "house_ads_fixture.h"
#include "support/server/default_routes.h"
#include "support/server/heavy_layouts.h"
#include "support/server/hostile_pngs.h"
#include "support/server/huge_pictures.h"

namespace fornelo {
namespace {

using testing::_;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

/// What the server does with an id: it needs nothing but the openssl command.
std::string decipher(const std::string& text) {
    const std::string command =
        fmt::format("echo '{}' | openssl enc -d -aes-256-cbc -md sha256 -a -A -k {} 2>/dev/null",
                    text, HouseAdsRig::install_id);
    FILE* pipe = popen(command.c_str(), "r");
    std::string plain(256, '\0');
    plain.resize(std::fread(plain.data(), 1, plain.size(), pipe));
    pclose(pipe);
    return plain;
}

struct HouseAdsTest : testing::Test {
    HouseAdsTest() { add_default_routes(server); }

    TestOptions options(TestOptions base = {}) {
        base.config = server.config();
        base.config["parental_gate"] = false;
        base.data = data.path();
        return base;
    }

    std::vector<std::string> requests(std::string_view part) const {
        auto all = server.requests();
        std::erase_if(all, [&](const auto& target) { return target.find(part) == target.npos; });
        return all;
    }

    std::string param(std::string_view request, const std::string& key) const {
        return ServerRequest{requests(request).at(0)}.param(key).value();
    }

    /// A creative with one picture.
    Json creative(const Json& changes = Json::object()) const {
        Json record{{"template", "t"},
                    {"tpl_version", 2},
                    {"assets", {{"a", server.host() + "/pictures/fish_icon.png"}}}};
        record.merge_patch(changes);
        return {{"success", true}, {"request_id", "r"}, {"assets", record}};
    }

    void serve(const Json& creative_reply, const Json& template_reply = empty_template) {
        server.route("/mivora_xp.php", [=](const ServerRequest& request) {
            return ServerReply{.body =
                                   (request.param("tpl") ? template_reply : creative_reply).dump()};
        });
    }

    /// What the disk holds once the writes are done.
    std::vector<std::string> stored_files(Files& files) const {
        files.flush();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
            if (entry.is_regular_file() && entry.path().filename() != "lam_ref.json") {
                names.push_back(entry.path().lexically_relative(data.path()));
            }
        }
        return names;
    }

    inline static const Json empty_template =
        Json::parse(R"({"success": true, "template": {"version": "2", "layout": {}}})");

    StandInServer server;
    TemporaryDirectory data;
};

TEST_F(HouseAdsTest, AClickedAdSendsItsPingsAndOpensTheStore) {
    HouseAdsRig ads(options({.device = android_device(33)}));
    ads.stand_ins.installed_apps.packages = {"com.mivora.fish", "org.other"};
    ASSERT_TRUE(ads.load({.pid = "42", .url_params = "&extra=1"}).success);

    const std::string aaid = param("&extra", "aaid");
    const std::string address = fmt::format(
        "/mivora_xp.php?o=portrait&s=play&aaid={}&w=320&h=568.88888888889&a=42&q=-hd"
        "&app_version=1.60&app_version_string={}&build={}&api=33",
        aaid, ads.frame.device().app_version_string, ads.frame.device().build);
    EXPECT_THAT(requests("&extra"),
                ElementsAre(address + "&ia=" + base64("m.fish;org.other") + "&iae=1&extra=1"));
    EXPECT_THAT(requests("&tpl"), ElementsAre(address + "&tpl=card.json"));
    EXPECT_THAT(requests("/pictures"), AllOf(Not(IsEmpty()), Each(EndsWith("-hd.png"))));

    ads.show();
    ads.tap("xpcache/ad_action.png");
    ads.wait(100);
    EXPECT_THAT(ads.actions(),
                ElementsAre(AdAction::displayed, AdAction::clicked, AdAction::closed));
    EXPECT_THAT(ads.journal.values("url", "url"),
                ElementsAre("https://store.example/com.mivora.cupcake"));
    const std::string asku = param("cn=clicked", "asku");
    EXPECT_THAT(requests("&cn="),
                ElementsAre(address + "&cn=loaded&rid=1", address + "&cn=displayed&rid=1",
                            address + "&cn=clicked&rid=1&asku=" + asku));
    EXPECT_THAT(requests("/house_ad_view"), ElementsAre(_));

    const std::string id = HouseAdsRig::install_id;
    EXPECT_EQ(decipher(aaid), id);
    EXPECT_EQ(decipher(asku), id + "com.mivora.cupcake");
    EXPECT_EQ(decipher(param("?ref=ref", "asku")), id + ads.frame.mivora_settings.sku);
}

TEST_F(HouseAdsTest, ALaterRunFetchesOnlyTheCreativeAndATemplateThatHasChanged) {
    const auto run = [&](const Json& tpl_version) {
        serve(creative({{"tpl_version", tpl_version}}));
        EXPECT_TRUE(HouseAdsRig(options()).load().success);
        return requests("&tpl").size();
    };
    EXPECT_EQ(run(2), 1u);
    EXPECT_EQ(run("2"), 1u);
    EXPECT_EQ(run(1), 1u);
    EXPECT_EQ(run(3), 2u);
    EXPECT_EQ(run("newest"), 3u);
    EXPECT_THAT(requests("/pictures"), ElementsAre(_));
    EXPECT_THAT(requests("?ref=ref"), ElementsAre(_));
}

TEST_F(HouseAdsTest, TheReferrerIsSentAgainUntilTheServerTakesIt) {
    serve({{"success", false}});
    HouseAdsRig(options()).load();
    HouseAdsRig(options()).load();
    EXPECT_THAT(requests("?ref=ref"), ElementsAre(_, _));
}

TEST_F(HouseAdsTest, InitMakesTheCacheOnceAndMayBeRetried) {
    HouseAdsRig ads(options());
    EventLog<HouseAdsInitEvent> answers(ads.engine.events);
    ASSERT_TRUE(ads.engine.files.write("xpcache", "a file in the folder's place"));
    EXPECT_EQ(ads.load().info, "not initialized");
    ads.engine.files.remove("xpcache");
    EXPECT_TRUE(ads.load().success);
    EXPECT_EQ(ads.load().info, "already loaded");

    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].info, "Cache directory error");
    EXPECT_TRUE(!answers[0].success && answers[1].success && answers[2].success);
    EXPECT_EQ(answers[2].info, "Already inititalized");
    EXPECT_THAT(requests("&cn="), ElementsAre(_));
}

TEST_F(HouseAdsTest, ANewLoadReplacesTheOneUnderWayAndAnAdShowsOnce) {
    HouseAdsRig ads(options());
    ads.provider->init({});
    ads.provider->load_interstitial({.pid = "first"});
    ads.show();
    EXPECT_FALSE(ads.provider->is_interstitial_loaded());
    ads.wait(40);
    ads.load({.pid = "second"});
    ads.wait(500);
    EXPECT_THAT(ads.actions(), ElementsAre(AdAction::preload));
    EXPECT_THAT(requests("&cn="), ElementsAre(AllOf(HasSubstr("&a=first"), EndsWith("&rid=2"))));
    ads.show();
    ads.show();
    EXPECT_THAT(ads.actions(), IsEmpty());
}

TEST_F(HouseAdsTest, BadRepliesEndTheLoadAndStoreNothing) {
    Json too_many_items = empty_template;
    for (int item = 0; item < 300; ++item) {
        too_many_items["template"]["layout"]["items"].push_back({{"type", "rect"}});
    }
    Json too_many_blocks = empty_template;
    for (int block = 0; block < 60'000; ++block) {
        too_many_blocks["template"]["layout"]["blocks"].push_back({{"h", 0.001}});
    }
    const struct {
        Json creative;
        std::string info;
        Json layout = empty_template;
    } cases[] = {
        {"not a record", "Creative request failed"},
        {{{"success", "true"}}, "Creative request failed"},
        {{{"success", true}, {"assets", 7}}, "Error: template failed"},
        {creative({{"template", "../session.dat"}}), "Error: template failed"},
        {creative({{"template", "/tmp/t"}}), "Error: template failed"},
        {creative({{"template", "fish_icon.png"}}), "Error: template failed"},
        {creative(), "Error: layout template failed", {{"success", true}}},
        {creative(), "Error: layout template failed", {{"template", Json::object()}}},
        {creative(), "Error: layout template failed", too_many_items},
        {creative(), "Error: layout template failed", too_many_blocks},
    };
    HouseAdsRig ads(options());
    for (const auto& [reply, info, layout] : cases) {
        serve(reply, layout);
        EXPECT_EQ(ads.load().info, info) << reply;
    }
    server.route("/mivora_xp.php", {.status = 503});
    EXPECT_EQ(ads.load().info, "creative status: 503");
    EXPECT_THAT(stored_files(ads.engine.files), IsEmpty());
    EXPECT_THAT(requests("&cn="), IsEmpty());
}

TEST_F(HouseAdsTest, BadImageNamesEndTheLoadBeforeAnyDownload) {
    HouseAdsRig ads(options());
    Json too_many = Json::object();
    for (int asset = 0; asset < 100; ++asset) {
        too_many[std::to_string(asset)] = server.host() + "/pictures/fish_icon.png";
    }
    for (const Json& assets : {Json(), too_many}) {
        serve(creative({{"assets", assets}}));
        EXPECT_EQ(ads.load().info, "Error: missing assets data");
    }
    for (const std::string address : {"host/", "host/t", "host/..", "host/.png", "h/..\\x.png"}) {
        serve(creative({{"assets", {{"b", address}}}}));
        EXPECT_EQ(ads.load().info, "Error: bad asset data" + address);
    }
    EXPECT_THAT(stored_files(ads.engine.files), ElementsAre("xpcache/t"));
}

TEST_F(HouseAdsTest, AFailedImageIsNeverCached) {
    const std::string png = "image/png";
    const std::string picture = server.reply_to("/pictures/fish_icon.png").body;
    const std::pair<ServerReply, testing::Matcher<std::string>> cases[] = {
        {{.status = 404, .body = "gone", .content_type = png}, "asset status: 404"},
        {{.content_type = png}, "asset status: 200"},
        {{.body = "x", .content_type = "image/png; q=1"},
         "asset content_type error: image/png; q=1"},
        {{.body = "half", .content_type = png, .delivery = ServerReply::Delivery::cut_off},
         Not(IsEmpty())},
        {{.body = "<html>Server error</html>", .content_type = png}, "asset damaged"},
        {{.body = picture.substr(0, picture.size() / 2), .content_type = png}, "asset damaged"},
        {{.body = picture.substr(0, picture.size() - 4), .content_type = png}, "asset damaged"},
    };
    HouseAdsRig ads(options());
    serve(creative());
    for (const auto& [reply, info] : cases) {
        server.route("/pictures/*", reply);
        EXPECT_THAT(ads.load().info.value_or(""), info);
        EXPECT_THAT(stored_files(ads.engine.files), ElementsAre("xpcache/t"));
    }
}

TEST_F(HouseAdsTest, HugePicturesAndManyBlursStayWithinTwelveScreens) {
    constexpr std::size_t twelve_screens = 12 * 720 * 1280 * 4;
    // Bundled, and shown since these templates have no close button.
    constexpr std::size_t spare_close = 80 * 80 * 4;
    const struct {
        std::string name;
        PixelSize size;
        std::size_t pictures;
        std::size_t items;
        bool blurred;
        bool left_out;
    } cases[] = {
        {"huge", {4096, 4096}, 16, 16, false, false},
        {"blurred", {4096, 4096}, 1, 250, true, false},
        {"posters", {1152, 2048}, 16, 16, false, true},
    };
    for (const auto& one : cases) {
        serve_huge_house_ad(server, one.name, one.size.width, one.size.height, one.pictures,
                            one.items, one.blurred);
        HouseAdsRig ads(options({.debug = true}));
        ads.load();
        ads.show();
        ads.draw_frame();
        EXPECT_LE(ads.stats().texture_bytes, twelve_screens + spare_close) << one.name;
        EXPECT_EQ(ads.has_printed("left out: the ad holds all the pictures it may"), one.left_out)
            << one.name;
    }
}

TEST_F(HouseAdsTest, AnAdThatCannotBeBuiltLeavesTheScreenAlone) {
    HouseAdsRig ads(options());
    EventLog<MivoraAdsEvent> events(ads.engine.events);
    serve(creative(), {{"success", true}, {"template", {{"version", 2}}}});
    ads.load();
    ads.show();
    EXPECT_EQ(events.back().failure.value().info, "Creative creation error");
    ads.load();
    ads.engine.files.remove("xpcache/t");
    ads.show();
    EXPECT_EQ(events.back().failure.value().info, "Creative data error");
    EXPECT_THAT(ads.actions(), IsEmpty());
    EXPECT_TRUE(ads.objects().empty());
    EXPECT_FALSE(ads.frame.overlays.KEY_EVENT_BLOCKED());
}

TEST_F(HouseAdsTest, TheAdCoversTheScreenKeepsClearOfTheNotchAndLeavesNothingBehind) {
    HouseAdsRig ads(options({.screen = {320, 640}, .insets = {.top = 30, .bottom = 30}}));
    bool touched_below = false;
    ads.engine.stage.on_touch([&](const TouchEvent&) { return touched_below = true; });
    ads.load();
    const Stats before = ads.stats();
    ads.show();
    EXPECT_EQ(ads.objects().front().box, ads.engine.screen.visible());
    EXPECT_GE(ads.find("xpcache/ad_close.png").box.top, ads.engine.screen.safe_area().top);
    ads.tap(Vec2{160, -75});
    EXPECT_FALSE(touched_below);

    ads.tap("xpcache/ad_close.png");
    ads.next_frame();
    EXPECT_THAT(ads.actions(), ElementsAre(AdAction::displayed, AdAction::closed));
    EXPECT_EQ(ads.stats(), before);
}

TEST_F(HouseAdsTest, WhateverTheTemplateAChildCanSeeAndReachAWayOut) {
    constexpr auto spare = "cross_icon/xp_cancel.png";
    const std::string corner = R"("w": 44, "h": 44, "layer": "front", "position": "relative",
        "right": true, "top": true, "offset_x": -7, "offset_y": 6)";
    const std::pair<std::string, std::string> closes[] = {
        {"usual", R"({"close": {"asset": "a", "touch_id": "close", )" + corner + "}}"},
        {"missing", R"({"card": {"asset": "a", "w": 100, "h": 100}})"},
        {"far away", R"({"close": {"asset": "a", "w": 44, "h": 44, "x": 100000, "y": 100000,
                         "touch_id": "close"}})"},
        {"transparent", R"({"close": {"asset": "a", "touch_id": "close", "custom_params":
                            {"alpha": 0}, )" +
                            corner + "}}"},
        {"hidden", R"({"close": {"asset": "a", "touch_id": "close", "custom_params":
                       {"visible": false}, )" +
                       corner + "}}"},
        {"of size 0", R"({"close": {"asset": "a", "w": 0, "h": 0, "touch_id": "close"}})"},
        {"tiny", R"({"close": {"asset": "a", "w": 10, "h": 10, "touch_id": "close"}})"},
        {"covered", R"({"close": {"z": 1, "asset": "a", "touch_id": "close", )" + corner + R"(},
                        "veil": {"z": 2, "layer": "front", "type": "rect", "color": [0, 0, 0, 0],
                                 "touch_id": "block"}})"},
        {"under the notch", R"({"close": {"asset": "a", "w": 44, "h": 44, "y": -250,
                                "touch_id": "close"}})"},
    };
    for (const DeviceInfo& device : {ios_device(), android_device(33)}) {
        for (const auto& [name, items] : closes) {
            const std::string label = device.platform_name + ": " + name;
            serve(creative(),
                  {{"success", true},
                   {"template", {{"version", 2}, {"layout", {{"items", Json::parse(items)}}}}}});
            const TemporaryDirectory fresh;
            TestOptions base = options({.debug = true, .device = device, .insets = {.top = 40}});
            base.data = fresh.path();
            HouseAdsRig ads(base);
            ads.load();
            ads.show();
            const bool usual = name == "usual";
            EXPECT_EQ(ads.shows(spare), !usual) << label;
            EXPECT_EQ(ads.has_printed("no close button that a child can see"), !usual) << label;
            const Seen way_out = ads.find(usual ? "xpcache/fish_icon.png" : spare);
            EXPECT_EQ(way_out.box.overlap(ads.engine.screen.safe_area()), way_out.box) << label;
            EXPECT_EQ(way_out.box.width(), 44) << label;
            EXPECT_EQ(way_out.alpha, 1) << label;
            ads.tap(way_out.centre());
            EXPECT_THAT(ads.actions(), ElementsAre(AdAction::displayed, AdAction::closed)) << label;
        }
    }
}

/// A template whose only items are these, under a name of its own so that no earlier one is kept.
Json template_named(const std::string& items) {
    return {{"success", true},
            {"template", {{"version", 2}, {"layout", {{"items", Json::parse(items)}}}}}};
}

const std::string corner_close = R"("close": {"asset": "a", "touch_id": "close", "w": 44, "h": 44,
    "layer": "front", "position": "relative", "right": true, "top": true, "offset_x": -7,
    "offset_y": 6)";

TEST_F(HouseAdsTest, AControlAimedAtTheCloseIsLeftOutAndTheCloseOnlyCloses) {
    int served = 0;
    for (const std::string touch : {"block", "action", "close"}) {
        const std::string name = fmt::format("t{}", ++served);
        serve(creative({{"template", name}}),
              template_named("{" + corner_close + R"(}, "takeover": {"z": 10, "type": "control",
                  "object": "items", "object_id": "1", "touch_id": ")" +
                             touch + R"("}})"));
        HouseAdsRig ads(options({.debug = true, .device = ios_device()}));
        ads.load();
        ads.show();
        ads.settle_pictures();
        EXPECT_TRUE(ads.has_printed("a control aimed at a close button is left out")) << touch;
        EXPECT_FALSE(ads.shows("cross_icon/xp_cancel.png")) << touch;
        ads.tap("xpcache/fish_icon.png");
        EXPECT_THAT(ads.actions(), ElementsAre(AdAction::displayed, AdAction::closed)) << touch;
        EXPECT_THAT(ads.journal.values("url", "url"), IsEmpty()) << touch;
    }
}

TEST_F(HouseAdsTest, ACloseThatAChildCannotSeeBringsTheSpareAndTheSpareIsThereUntilOneIs) {
    constexpr auto spare = "cross_icon/xp_cancel.png";
    struct Case {
        std::string label;
        std::string png;
        std::string look = "";  ///< More of the close item, or more items.
    };
    std::vector<Case> cases;
    for (auto& [label, png] : unseen_closes()) {
        cases.push_back({label, png});
    }
    const std::string disc = white_disc_png();
    cases.push_back({"blurred", disc, R"(, "blur": 512)"});
    cases.push_back({"tinted as the backdrop", disc, R"(, "custom_params": {"color": [0, 0, 0]})"});
    cases.push_back({"white on white", disc,
                     R"(}, "under": {"z": 0, "type": "rect", "color": [1, 1, 1, 0.9])"});
    cases.push_back({"honest", disc});
    int served = 0;
    for (const auto& [label, png, look] : cases) {
        const std::string picture = fmt::format("/unseen/p{}", ++served);
        server.route(picture + "-hd.png", {.body = png, .content_type = "image/png"});
        serve(creative({{"template", fmt::format("t{}", served)},
                        {"assets", {{"a", server.host() + picture + ".png"}}}}),
              template_named("{" + corner_close + look + "}}"));
        HouseAdsRig ads(options({.debug = true, .device = ios_device()}));
        ASSERT_TRUE(ads.load().success) << label;
        ads.reports.clear();
        ads.provider->show_interstitial({});
        EXPECT_TRUE(ads.shows(spare)) << label;
        ads.settle_pictures();
        const bool seen = label == "honest";
        EXPECT_EQ(ads.shows(spare), !seen) << label;
        EXPECT_EQ(ads.has_printed("no close button that a child can see"), !seen) << label;
        ads.tap(seen ? "xpcache/" + picture.substr(8) + ".png" : spare);
        EXPECT_THAT(ads.actions(), ElementsAre(AdAction::displayed, AdAction::closed)) << label;
    }
}

TEST_F(HouseAdsTest, ANoticeOverTheCloseBringsTheSpareBelowIt) {
    constexpr auto spare = "cross_icon/xp_cancel.png";
    HouseAdsRig ads(options({.debug = true, .device = ios_device()}));
    ads.load();
    ads.show();
    ads.settle_pictures();
    const Box close = ads.find("xpcache/ad_close.png").box;
    const Box strip{ads.engine.screen.visible().left, close.top - 10,
                    ads.engine.screen.visible().right, close.bottom + 10};
    ads.frame.overlays.set_notice_strip(strip);
    ads.next_frame();
    EXPECT_TRUE(ads.find(spare).box.overlap(strip).empty());
    ads.frame.overlays.set_notice_strip(std::nullopt);
    ads.settle_pictures();
    EXPECT_FALSE(ads.shows(spare));
    ads.frame.overlays.set_notice_strip(strip);
    ads.tap(spare);
    EXPECT_THAT(ads.actions(), ElementsAre(AdAction::displayed, AdAction::closed));
}

TEST_F(HouseAdsTest, OnlyTheExtensionOfAPicturesFileNameGainsTheSuffix) {
    server.route("/in.png.folder/*", server.reply_to("/pictures/fish_icon-hd.png"));
    serve(creative({{"assets",
                     {{"a", server.host() + "/in.png.folder/close.png.png"},
                      {"b", server.host() + "/in.png.folder/PLAIN.PNG"}}}}),
          template_named("{" + corner_close + "}}"));
    HouseAdsRig ads(options());
    ASSERT_TRUE(ads.load().success);
    EXPECT_THAT(requests("/in.png.folder/"),
                UnorderedElementsAre(EndsWith("/in.png.folder/close.png-hd.png"),
                                     EndsWith("/in.png.folder/PLAIN.PNG")));
    EXPECT_THAT(stored_files(ads.engine.files),
                UnorderedElementsAre("xpcache/t", "xpcache/close.png-hd.png", "xpcache/PLAIN.PNG",
                                     "xpcache_kept.json", "downloaded_pictures.json"));
    ads.show();
    ads.settle_pictures();
    EXPECT_FALSE(ads.shows("cross_icon/xp_cancel.png"));
}

TEST_F(HouseAdsTest, ALinkedCacheIsReplacedAndWhatItLedToIsLeftAlone) {
    const TemporaryDirectory elsewhere;
    const std::filesystem::path outside = elsewhere.path();
    std::ofstream(outside / "precious.txt") << "precious";
    std::ofstream(outside / ".draft-abc123") << "not ours";
    std::filesystem::create_directory_symlink(outside, data.path() / "xpcache");
    serve(creative({{"template", "precious.txt"}}));

    HouseAdsRig ads(options());
    EXPECT_TRUE(ads.load().success);
    EXPECT_FALSE(std::filesystem::is_symlink(data.path() / "xpcache"));
    EXPECT_THAT(stored_files(ads.engine.files),
                UnorderedElementsAre("xpcache/precious.txt", "xpcache/fish_icon-hd.png",
                                     "xpcache_kept.json", "downloaded_pictures.json"));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(outside)) {
        left.push_back(entry.path().filename());
    }
    EXPECT_THAT(left, UnorderedElementsAre("precious.txt", ".draft-abc123"));
    std::string kept;
    std::ifstream(outside / "precious.txt") >> kept;
    EXPECT_EQ(kept, "precious");
}

TEST_F(HouseAdsTest, TheCacheKeepsTheFilesOfTheLastCreativesAlone) {
    server.route("/fresh/*", server.reply_to("/pictures/fish_icon-hd.png"));
    const auto cached = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.path() / "xpcache")) {
            names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    };
    for (int start = 1; start <= 6; ++start) {
        const std::string picture = fmt::format("{}/fresh/p{}.png", server.host(), start);
        serve(creative({{"template", fmt::format("t{}", start)}, {"assets", {{"a", picture}}}}));
        std::ofstream(data.path() / fmt::format("xpcache/left{}.png", start)) << "not named";
        EXPECT_TRUE(HouseAdsRig(options()).load().success);
    }
    EXPECT_THAT(cached(), ElementsAre("p4-hd.png", "p5-hd.png", "p6-hd.png", "t4", "t5", "t6"));
    HouseAdsRig last(options());
    last.load();
    last.engine.files.flush();
    EXPECT_THAT(cached(), ElementsAre("p5-hd.png", "p6-hd.png", "t5", "t6"));
}

TEST(HeavyHouseAds, DrawAtMostSixScreensAndHoldAtMostTwelve) {
    constexpr double most_drawn = 6;
    for (const HeavyLayout layout :
         {HeavyLayout::blurred_rects, HeavyLayout::rating_badges, HeavyLayout::faint_pictures}) {
        StandInServer server;
        add_default_routes(server);
        make_house_ad_heavy(server, layout);
        Json config = server.config();
        config["parental_gate"] = false;
        HouseAdsRig ads({.debug = true, .config = config});
        ads.load();
        ads.show();
        ads.wait(100);
        ads.draw_frame();
        const Box screen = ads.engine.screen.visible();
        double drawn = 0;
        for (const Seen& seen : ads.objects()) {
            const Box part = seen.box.overlap(screen);
            drawn += part.empty() ? 0 : part.width() * part.height();
        }
        // Under the black backdrop, which is a screen itself, and beside the spare close.
        EXPECT_LE(drawn / (screen.width() * screen.height()), 1 + most_drawn + 0.1) << int(layout);
        EXPECT_TRUE(ads.has_printed("left out: the ad draws all that it may")) << int(layout);
        EXPECT_LE(ads.stats().texture_bytes, 12 * 720 * 1280 * 4) << int(layout);
        ads.tap(ads.find(ads.shows("xpcache/ad_close.png") ? "xpcache/ad_close.png"
                                                           : "cross_icon/xp_cancel.png")
                    .centre());
        EXPECT_THAT(ads.actions(), ElementsAre(AdAction::displayed, AdAction::closed));
    }
}

}  // namespace
}  // namespace fornelo
