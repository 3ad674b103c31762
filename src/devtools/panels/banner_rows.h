#pragma once

#include "devtools/panels/adapter_rows.h"

namespace fornelo {

/// The banner rows of a panel whose banner can be moved between the top and the bottom.
class BannerRows {
public:
    /// The distance between their groups.
    static constexpr double group_distance = 31.25;

    explicit BannerRows(const AdapterRows& rows);

    PanelRow position() const;

    /// Destroys the banner and loads it again in that size; without one, in the adapter's own.
    PanelRow show(std::string label, std::optional<std::string> size = {},
                  std::optional<Size> custom = {}) const;

    /// The five usual sizes, each labelled with the prefix. `first` labels the adapter's own.
    PanelSection sizes(const std::string& first, const std::string& prefix, Size custom) const;

    /// "Hide banner", "Unhide banner" and "Destroy banner".
    PanelSection visibility() const;

private:
    PluginAdapter& adapter_;
    Timers& timers_;
    std::shared_ptr<Hook> banner_;  ///< Shared by the rows, which outlive this object.
};

}  // namespace fornelo
