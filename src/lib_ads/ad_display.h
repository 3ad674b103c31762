#pragma once

namespace fornelo {

/// The little that the ad library itself draws. Its rules need no more of a display than this.
class AdDisplay {
public:
    enum class Edge { top, bottom };

    virtual ~AdDisplay() = default;

    /// The black cover under a full-screen ad that is opening. It also closes by itself.
    virtual void open_loading_screen() = 0;
    virtual void close_loading_screen() = 0;

    /// The frame behind the banner.
    virtual void show_border(Edge edge) = 0;
    virtual void hide_border() = 0;
    virtual void remove_border() = 0;
};

}  // namespace fornelo
