/*
 * Turns the command line into LaunchOptions and reports the failures of a whole run in one place.
 * launch() calls parse_launch_options, which sets defaults, lets the parser overwrite them, checks
 * the result against the bundled configuration and prepares the data folder. A value that is
 * refused on this path becomes a ConfigError, which launch() prints and maps to an exit status of
 * its own. ca_file() is separate: it works later, from the finished options.
 */
#include "host/launch_options.h"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "frame/configuration.h"
#include "host/devices.h"
#include "host/directories.h"
#include "host/heap.h"

namespace fornelo {
namespace {

constexpr int bad_usage_status = 2;
constexpr double max_screen_side = 8192;
// The message in parse_insets spells this limit out as 240, so the two must change together.
constexpr double max_inset = 240;

/// Exactly `count` numbers from `low` to `high`, or else a ConfigError that says `wanted`.
std::vector<double> numbers_in(const std::string& value, char separator, std::size_t count,
                               double low, double high, std::string_view wanted) {
    const ConfigError error(fmt::format("{}, not \"{}\"", wanted, value));
    std::vector<double> numbers;
    // The added separator makes a trailing one count: "180x320x" becomes "180x320xx" and gives a
    // third, empty field, which is refused. Without it getline would end after 320 and the value
    // would pass.
    std::istringstream fields(value + separator);
    for (std::string field; std::getline(fields, field, separator);) {
        const auto number = text::to_number(field);
        if (!number || *number < low || *number > high) {
            throw error;
        }
        numbers.push_back(*number);
    }
    if (numbers.size() != count) {
        throw error;
    }
    return numbers;
}

PixelSize parse_screen(const std::string& value) {
    const std::string wanted =
        fmt::format("--screen takes WxH, from {}x{} to {}x{}", smallest_screen.width,
                    smallest_screen.height, max_screen_side, max_screen_side);
    const auto sides = numbers_in(value, 'x', 2, 1, max_screen_side, wanted);
    const PixelSize screen{static_cast<int>(sides[0]), static_cast<int>(sides[1])};
    // Each side has its own minimum, so "320x180" is refused: its width is enough, but its height
    // is under 320.
    if (screen.width < smallest_screen.width || screen.height < smallest_screen.height) {
        throw ConfigError(fmt::format("{}, not \"{}\"", wanted, value));
    }
    return screen;
}

/// `name` is the option or key that gave the value.
std::string parse_target(const std::string& value, std::string_view name = "--target") {
    if (std::ranges::find(store_targets, value) == store_targets.end()) {
        throw ConfigError(
            fmt::format("{} takes {}, not \"{}\"", name, fmt::join(store_targets, ", "), value));
    }
    return value;
}

Insets parse_insets(const std::string& value) {
    const auto insets =
        numbers_in(value, ',', 4, 0, max_inset, "--insets takes T,L,B,R, each from 0 to 240");
    return {insets[0], insets[1], insets[2], insets[3]};
}

DeviceInfo parse_device(const std::string& value) {
    const auto device = device_named(value);
    if (!device) {
        throw ConfigError(
            fmt::format("--device takes simulator, android:API or ios, not \"{}\"", value));
    }
    return *device;
}

void declare_options(CLI::App& parser, LaunchOptions& options, Program program) {
    // The callbacks hold a reference to options and run while the command line is parsed, so
    // options must live until then. The option is returned so that --data can be marked as
    // required.
    const auto option = [&](const char* name, const char* form, const char* help,
                            const std::function<void(const std::string&)>& read) {
        return parser.add_option_function<std::string>(name, read, help)->type_name(form);
    };
    option("--target", "NAME",
           "The store: play (default), itunes, amazon, windows, vortalen, huawei",
           [&](const std::string& value) { options.build.target = parse_target(value); });
    parser.add_flag("--debug", options.build.debug, "A debug build's settings");
    option("--device", "KIND", "What the app runs on: simulator (default), android:API, ios",
           [&](const std::string& value) { options.device = parse_device(value); });
    option("--screen", "WxH", "Device pixels",
           [&](const std::string& value) { options.screen = parse_screen(value); });
    option("--insets", "T,L,B,R", "Safe-area insets in content units",
           [&](const std::string& value) { options.insets = parse_insets(value); });
    // The game starts from default_documents_directory(), so it may leave this out; the driver has
    // to name a folder.
    option("--data", "DIR", "The documents directory", [&](const std::string& value) {
        options.data = value;
    })->required(program == Program::driver);
    option("--config", "FILE", "A JSON object laid over the settings and the configuration",
           [&](const std::string& value) { options.build.overlay = read_config_file(value); });
    // The game doesn't declare --epoch, so there the parser refuses it like a misspelt option.
    if (program == Program::driver) {
        constexpr Seconds year_9999 = 253'402'300'799;
        parser.add_option("--epoch", options.epoch, "The wall clock at launch, in seconds")
            ->check(CLI::Range(Seconds{0}, year_9999));
    }
}

Json bundled_configuration() {
    return load_configuration(Files({.resources = resource_directory()}));
}

/// Nothing reads a misspelt key, so it is told; the game runs on without it.
void warn_of_unknown_keys(const Json& overlay, const Json& configuration) {
    const auto unknown = unknown_keys(overlay, configuration);
    if (!unknown.empty()) {
        fmt::print(stderr, "fornelo: --config: unknown key{} ignored: \"{}\"\n",
                   unknown.size() == 1 ? "" : "s", fmt::join(unknown, "\", \""));
    }
}

// Returns the status it was given, so that launch() can report and return in one statement.
int fail(const std::exception& error, int status) {
    std::string line = error.what();
    std::ranges::replace(line, '\n', ' ');
    fmt::print(stderr, "fornelo: {}\n", line);
    return status;
}

}  // namespace

std::optional<std::filesystem::path> LaunchOptions::ca_file() const {
    // The options hold just the --config overlay, so the bundled configuration is loaded afresh
    // and the overlay merged into it before the key is looked up.
    Json configuration = bundled_configuration();
    merge_configuration(configuration, build.overlay);
    return json::as_string(json::member(configuration, "ca_file"));
}

std::optional<LaunchOptions> parse_launch_options(int argc, char** argv, Program program) {
    LaunchOptions options{.device = simulator_device(), .data = default_documents_directory()};
    CLI::App parser("Fornelo: make, bake, decorate and eat a pizza");
    declare_options(parser, options, program);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help is caught first because CallForHelp is itself a ParseError, and the next handler
        // would turn it into a usage failure.
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw ConfigError(error.what());
    }
    // A value of the wrong type, or a store that --target would refuse, is told now, before a
    // window opens.
    const Json configuration = bundled_configuration();
    const Settings settings =
        make_settings(options.build, options.device, Screen(Screen::content), configuration);
    parse_target(settings.targetPlatform, "--config: targetPlatform");
    warn_of_unknown_keys(options.build.overlay, configuration);
    // This comes last, so that a refused command line or a request for help leaves no new folder
    // behind.
    prepare_data_folder(options.data);
    return options;
}

int launch(int argc, char** argv, Program program,
           const std::function<void(const LaunchOptions&)>& run) {
    use_one_heap();
    try {
        // Empty options mean that the help was printed: run is skipped and the status is still
        // success.
        if (const auto options = parse_launch_options(argc, argv, program)) {
            run(*options);
        }
        return EXIT_SUCCESS;
    } catch (const ConfigError& error) {
        // A ConfigError thrown inside run, as ca_file() may do, ends here too, with status 2.
        return fail(error, bad_usage_status);
    } catch (const std::exception& error) {
        return fail(error, EXIT_FAILURE);
    }
}

}  // namespace fornelo
