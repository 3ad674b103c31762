#pragma once

#include <array>
#include <string_view>

namespace fornelo {

/// The kinds of ad that each have a waterfall. `video` is the rewarded video.
enum class AdUnit { banner, interstitial, video, panel };

inline constexpr std::array ad_units{AdUnit::banner, AdUnit::interstitial, AdUnit::video,
                                     AdUnit::panel};

constexpr std::string_view to_string(AdUnit unit) {
    constexpr std::string_view names[] = {"banner", "interstitial", "video", "panel"};
    return names[static_cast<int>(unit)];
}

/// One value for each ad unit.
template <class T>
class PerUnit {
public:
    T& operator[](AdUnit unit) { return values_[static_cast<std::size_t>(unit)]; }
    const T& operator[](AdUnit unit) const { return values_[static_cast<std::size_t>(unit)]; }

private:
    std::array<T, ad_units.size()> values_{};
};

}  // namespace fornelo
