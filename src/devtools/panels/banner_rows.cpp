/*
 * Makes banner rows that share one `Hook`: flipping the position changes it, and later presses on
 * the other rows read it. Rows copy this object, which copies two references and a shared pointer,
 * so they may outlive it but not the adapter or the timers.
 */
#include "devtools/panels/banner_rows.h"

namespace fornelo {

BannerRows::BannerRows(const AdapterRows& rows)
    : adapter_(rows.adapter()), timers_(rows.frame.runtime.timers) {
    // Takes only the ids from the table; the position starts at the top whatever the table says.
    // `yAlign` thus holds a value from the start, which `position()` relies on when it
    // dereferences it.
    const Hook ids = hook_of(rows.params(banner_params));
    banner_ = std::make_shared<Hook>(
        Hook{.pid = ids.pid, .sid = ids.sid, .tid = ids.tid, .yAlign = "top"});
}

PanelRow BannerRows::position() const {
    const auto flip = [rows = *this] {
        rows.banner_->yAlign = rows.banner_->yAlign == "top" ? "bottom" : "top";
        rows.adapter_.log()("set banner pos: {}", *rows.banner_->yAlign);
    };
    return {[banner = banner_] { return "Banner pos: " + *banner->yAlign; }, flip};
}

PanelRow BannerRows::show(std::string label, std::optional<std::string> size,
                          std::optional<Size> custom) const {
    constexpr Millis time_to_destroy = 100;
    const auto reload = [rows = *this, size, custom] {
        // A copy made on the press keeps the size out of the shared hook, and flipping the
        // position within the 100 ms does not alter the load that is waiting.
        Hook hook = *rows.banner_;
        hook.banner_size = size;
        if (custom) {
            hook.banner_width = custom->width;
            hook.banner_height = custom->height;
        }
        rows.adapter_.destroy_banner(hook);
        rows.timers_.after(rows.adapter_, time_to_destroy,
                           [rows, hook] { rows.adapter_.load_banner(hook); });
    };
    return {std::move(label), reload};
}

PanelSection BannerRows::sizes(const std::string& first, const std::string& prefix,
                               Size custom) const {
    return PanelSection{show(first), show(prefix + "LARGE", "LARGE"),
                        show(prefix + "RECT", "RECTANGLE"), show(prefix + "SMART", "SMART"),
                        show(prefix + "CUSTOM", "CUSTOM", custom)}
        .at_distance(group_distance);
}

PanelSection BannerRows::visibility() const {
    // `this` serves only while the rows are made; each row's callback holds its own copy.
    const auto row = [this](std::string label, void (PluginAdapter::*operation)(const Hook&)) {
        return PanelRow(std::move(label),
                        [rows = *this, operation] { (rows.adapter_.*operation)(*rows.banner_); });
    };
    return PanelSection{row("Hide banner", &PluginAdapter::hide_banner),
                        row("Unhide banner", &PluginAdapter::show_banner),
                        row("Destroy banner", &PluginAdapter::destroy_banner)}
        .at_distance(group_distance);
}

}  // namespace fornelo
