/*
 * Translates the adapters' text commands into events on the bus for the Windows host. A call names
 * a network and carries its command, unit and mode as a list. Banner commands become events at
 * once, while an interstitial's load is kept until its show, as the event for it needs the unit
 * and mode.
 */
#include "lib_ads/adapters/lib_mivora_win.h"

namespace fornelo {

// Chartboost and Fyber are accepted too, although their commands cause no event.
bool LibMivoraWin::has(std::string_view operation) const {
    return operation == "Admob" || operation == "Chartboost" || operation == "Fyber";
}

Json LibMivoraWin::call(std::string_view operation, const Json& args) {
    // A missing argument reads as empty text, so ["show_banner"] is a complete command without
    // unit or mode.
    const auto argument = [&](std::size_t index) {
        return index < args.size() ? json::to_text(args[index]) : "";
    };
    if (operation == "Chartboost") {
        loadChartboost();
    }
    return operation == "Admob" ? Admob(argument(0), argument(1), argument(2)) : Json();
}

Json LibMivoraWin::Admob(const std::string& command, const std::string& unit,
                         const std::string& mode) {
    if (command == "load_banner") {
        loadAdmob(unit, mode);
    } else if (command == "show_banner") {
        loadAdmob("show");
    } else if (command == "hide_banner") {
        loadAdmob("hide");
    } else if (command == "on_destroy") {
        remove_banner();
    } else if (command == "load_interstitial") {
        // A second load before the show replaces the first.
        interstitial_ = {unit, mode};
    } else if (command == "show_interstitial" && interstitial_) {
        // The load is taken out before the event is sent, so one load gives one show. A second
        // show finds nothing and does nothing.
        const auto loaded = *std::exchange(interstitial_, std::nullopt);
        loadAdmobInterstitial(loaded.first, loaded.second);
    }
    // True only for "isLoaded" while a load is waiting; every other command returns false, even
    // when it was carried out.
    return command == "isLoaded" && interstitial_;
}

void LibMivoraWin::loadAdmob(const std::string& unit_or_command, const std::string& mode) {
    if (unit_or_command == "destroy") {
        events_.dispatch(WindowsHostEvent{"removeAdMobBanner"});
    } else if (unit_or_command == "show") {
        events_.dispatch(WindowsHostEvent{"unhideAdMobBanner"});
    } else if (unit_or_command == "hide") {
        events_.dispatch(WindowsHostEvent{"hideAdMobBanner"});
    } else if (unit_or_command != "on_pause" && unit_or_command != "on_resume") {
        // The pause and resume commands are excluded above, as they would otherwise be sent to the
        // host as units.
        events_.dispatch(WindowsHostEvent{"showAdMobBanner", unit_or_command, mode});
    }
}

void LibMivoraWin::loadAdmobInterstitial(const std::string& unit, const std::string& mode) {
    events_.dispatch(WindowsHostEvent{"showAdMobInterstitial", unit, mode});
}

}  // namespace fornelo
