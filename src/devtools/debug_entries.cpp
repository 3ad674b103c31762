/*
 * Builds the list of buttons for the debug panel; their actions run only when a button is pressed.
 * The callbacks hold `toolkit`, `stage` and the settings by reference, so those must outlive the
 * list, while the function that yields the Firebase library is copied and called at the press.
 */
#include "devtools/debug_entries.h"

#include "native/native_utils.h"

namespace fornelo {
namespace {

void open_rate_dialog(const Toolkit& toolkit) {
    toolkit.lib_ui.new_rate_dialog([&frame = toolkit.frame](bool yes) {
        frame.logger("DEBUG_PANEL")("RATE: {}", yes);
        if (yes) {
            frame.runtime.device.open_url(frame.mivora_settings.ReviewURL);
        }
    });
}

void request_idfa(const Frame& frame) {
    NativeUtils* native_utils = frame.extensions.native_utils;
    if (native_utils && frame.mivora_settings.nativeBuild) {
        native_utils->SetDebugMode(frame.mivora_settings.debug);
        native_utils->request_idfa_permission();
    }
}

}  // namespace

std::vector<DebugEntry> debug_entries(const Toolkit& toolkit, Group& stage,
                                      std::function<LibFirebase&()> lib_firebase) {
    const Settings& settings = toolkit.frame.mivora_settings;
    const auto mail_firebase_data = [lib_firebase, &settings] {
        lib_firebase().send_installation_data_to_email(settings.debug_email_recipient);
    };
    // Its empty name makes it a break, and two together leave an empty row: Win popup lands in row
    // 1, Firebase data in row 3.
    const DebugEntry new_row;
    std::vector<DebugEntry> entries{
        {"rate_dialog", "Rate dialog", [&] { open_rate_dialog(toolkit); }, true},
        new_row,
        {"win_popup", "Win popup", [&] { toolkit.lib_ui.new_end_game_popup(stage, {}); }, true},
        new_row,
        new_row,
        {"firebase_data", "Firebase data", mail_firebase_data},
        new_row,
    };
    if (settings.targetPlatform == "itunes") {
        // Together with the break that ends the list these make three, so Request IDFA lands in
        // row 6.
        entries.insert(entries.end(), {new_row, new_row, {"request_idfa", "Request IDFA", [&] {
                                                              request_idfa(toolkit.frame);
                                                          }}});
    }
    return entries;
}

}  // namespace fornelo
