/*
 * Prints lines of text over the stage, stacked upwards from the bottom of the screen, and drops
 * the oldest as they pass the console's height.
 */
#include "devtools/console.h"

namespace fornelo {

void Console::start(const Options& options) {
    // Options that are not given keep their value from the last start.
    console_height_ = options.height.value_or(console_height_);
    font_color_ = options.font_color.value_or(font_color_);
    font_size_ = options.font_size.value_or(font_size_);
    terminal_ = options.terminal.value_or(terminal_);
    stop();
    group_ = stage_.add<Group>();
}

void Console::stop() {
    group_.remove();
    lines_.clear();
}

void Console::print(std::string_view text, Color color) {
    // Before `start` and after `stop` nothing is printed, not even to the terminal.
    if (!group_) {
        return;
    }
    if (terminal_) {
        frame_.runtime.device.print(fmt::format("> ({}): {}", frame_.runtime.clock.now(), text));
    }
    const Box& visible = frame_.layout.visible;
    const double top = lines_.empty() ? visible.top : lines_.back()->bounds_in_parent().bottom;
    auto& line = group_->add<Text>({.text = fmt::format("> {}", text),
                                    .font = Font::bold,
                                    .font_size = font_size_,
                                    .color = color,
                                    .position = {visible.left, top},
                                    .anchor = anchors::top_left,
                                    .wrap_width = visible.width()});
    lines_.emplace_back(line);
    group_->to_front();
    // The whole group shifts so that the newest line ends at the screen's bottom: a line ending at
    // 500 on a screen of 480 gives -20.
    group_->y = visible.bottom - line.bounds_in_parent().bottom;

    // A line taller than the console removes itself too, hence the test for an empty queue.
    while (!lines_.empty() &&
           lines_.front()->content_bounds().top < visible.bottom - console_height_) {
        lines_.front().remove();
        lines_.pop_front();
    }
}

}  // namespace fornelo
