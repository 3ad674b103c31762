#pragma once

#include <deque>

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "frame/frame.h"

namespace fornelo {

/// Lines of text that rise from the bottom of the screen, above everything else.
class Console : public ErrorConsole {
public:
    /// An option that is given stays for later starts.
    struct Options {
        std::optional<double> height;
        std::optional<Color> font_color;
        std::optional<double> font_size;
        std::optional<bool> terminal;  ///< Also writes each line to the log.
    };

    Console(const Frame& frame, Group& stage) : frame_(frame), stage_(stage) {}

    /// Starts afresh, without lines.
    void start(const Options& options);
    void stop();

    /// Does nothing unless the console is started.
    void print(std::string_view text, Color color) override;
    void print(std::string_view text) { print(text, font_color_); }

private:
    const Frame& frame_;
    Group& stage_;
    double console_height_ = frame_.layout.visible.height();
    Color font_color_{0, 1, 0};
    double font_size_ = 8;
    bool terminal_ = false;
    Handle<Group> group_;
    std::deque<Handle<Text>> lines_;
};

}  // namespace fornelo
