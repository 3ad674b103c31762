/*
 * Tries damaged input on one reader in two ways. feed sets up one game with good data and then
 * calls the reader directly many times; feed_new_game plants a single input in the server's reply
 * or in a file before the game tours and is played. Both take their inputs from the same mutator
 * and share one server, so the planted reply has to be taken out again afterwards.
 */
#include "support/fuzzer/fuzzer.h"

#include <gtest/gtest.h>

#include "frame/load_save.h"
#include "lib_ads/house_ads/creative.h"
#include "support/monkey/monkey.h"
#include "support/online_tour.h"
#include "support/server/default_routes.h"

namespace fornelo {
namespace {

constexpr auto key_values =
    "rate_dialog_choice<=>1~rate_dialog_first_show_date<=>1700000000~a:b<=>true~a:1<=>text~";

std::string good_input(const Reader& reader, StandInServer& server) {
    // Needed even for a reader that brings its own sample, since the games ask this server for the
    // rest.
    add_default_routes(server);
    if (reader.good_input) {
        return reader.good_input();
    }
    return reader.is_file() ? key_values : server.reply_to(reader.source).body;
}

TestOptions options_for(const StandInServer& server) {
    Json config = server.config();
    config["rateDialog"] = true;
    config["banners_disabled"] = false;
    return {.device = android_device(), .config = config, .screen = {360, 640}};
}

/// Decoding and blurring the real ones would take nearly all of the time.
void shrink_house_ad_pictures(Files& files) {
    namespace fs = std::filesystem;
    // The downloads are written behind the game.
    files.flush();
    const fs::path small = files.path("cross_icon/xp_spot_full.png", Directory::resources).value();
    const fs::path cache = files.path(house_ad_cache, Directory::documents).value();
    for (const auto& file : fs::directory_iterator(cache)) {
        if (file.path().extension() == ".png") {
            fs::copy_file(small, file, fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace

// The sample comes from server_, which must therefore be declared before mutator_.
Fuzzer::Fuzzer(const Reader& reader, std::uint64_t seed)
    : reader_(reader), mutator_(good_input(reader, server_), split(reader.words), seed) {}

void Fuzzer::feed(int inputs) {
    TestApp game(options_for(server_));
    take_online_tour(game);
    shrink_house_ad_pictures(game.engine.files);
    for (int input = 0; input < inputs; ++input) {
        const std::string text = mutator_.next();
        // Prints the input along with any failure in this scope.
        SCOPED_TRACE(text);
        reader_.read(game, server_, text);
        // Otherwise the journal would grow with all the inputs of the run.
        game.journal.entries.clear();
    }
}

void Fuzzer::feed_new_game() {
    constexpr int monkey_events = 30;
    const std::string text = mutator_.next();
    SCOPED_TRACE(text);
    const ServerRequest source{reader_.source};
    server_.tamper([text, source](const ServerRequest& request, ServerReply& reply) {
        // Requests on one path count as different sources when just one of them has a tpl
        // parameter; its value is not compared.
        if (request.path() == source.path() && !request.param("tpl") == !source.param("tpl")) {
            reply.body = text;
        }
    });
    TestApp game(options_for(server_));
    if (reader_.is_file()) {
        // A file has to be in place before the tour, in which the game may read it.
        EXPECT_TRUE(game.engine.files.write(reader_.source, text));
    }
    take_online_tour(game);
    Monkey(game, text.size()).play(monkey_events);
    server_.tamper({});
}

}  // namespace fornelo
