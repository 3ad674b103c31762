/*
 * Decides from a small state file whether to show the device identifier alert, and records its
 * dismissal there. `show` reads the file afresh on each call, and the button pressed comes back
 * through `on_answer`.
 */
#include "services/eu_policy.h"

#include "frame/load_save.h"

namespace fornelo {
namespace {

constexpr std::string_view state_file = "eu_policy.data";

constexpr auto children_message =
    "We use device identifiers to deliver ads. We also share such identifiers and other "
    "information from your device with our advertising partners.";
constexpr auto general_message =
    "We use device identifiers to personalise content and ads, to provide social media features "
    "and to analyse our traffic. We also share such identifiers and other information from your "
    "device with our social media, advertising and analytics partners.";

// Buttons are numbered from 1, in the order in which `show` lists them.
constexpr int close_button = 1;
constexpr int details_button = 2;

}  // namespace

std::optional<double> EuPolicy::load_eu_privacy() const {
    if (!frame_.runtime.files.exists(state_file)) {
        return 1;
    }
    const Json state = load_save::Load(frame_.runtime, state_file);
    return json::as_number(json::member(state, "is_first_run"));
}

void EuPolicy::show() {
    // An empty optional also differs from 1, so a file whose `is_first_run` is missing or not a
    // number suppresses the alert, just as a stored 0 does.
    if (load_eu_privacy() != 1) {
        return;
    }
    frame_.runtime.alerts.show(
        *this, {.title = "Notice",
                .message = frame_.mivora_settings.coppa ? children_message : general_message,
                .buttons = {"Close message", "See details"},
                .on_close = [this](int button) { on_answer(button); }});
}

void EuPolicy::on_answer(int button) {
    // Only closing writes the 0. After "See details" nothing is saved, so the next `show` brings
    // the alert back.
    if (button == close_button) {
        load_save::Save(frame_.runtime, {{"is_first_run", 0}}, state_file);
    } else if (button == details_button) {
        frame_.runtime.device.open_url(
            fmt::format("https://{}/eu-policy.shtml", frame_.mivora_settings.web_site_host));
    }
}

}  // namespace fornelo
