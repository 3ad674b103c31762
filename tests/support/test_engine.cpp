/*
 * Drives the engine as a player would: it looks objects up by name, sends touches and runs frames
 * until something holds. Time passes only as frames run, so a touch or a wait has its effect
 * through `next_frame`.
 */
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include "engine/core/text.h"

namespace fornelo {

TestEngine::TestEngine(const TestOptions& options)
    : Rig({.build = {.overlay = options.config},
           .device = options.device,
           .screen = options.screen,
           .insets = options.insets,
           .data = options.data.empty() ? fresh_documents.path() : options.data},
          options.codec) {
    // Each error in the journal becomes a test failure for as long as this task is not cancelled.
    fail_on_error =
        journal.error.listen(*this, [](const std::string& text) { ADD_FAILURE() << text; });
}

std::vector<Seen> TestEngine::all(std::string_view name) const {
    std::vector<Seen> seen = objects();
    std::erase_if(seen, [&](const Seen& one) { return one.name != name || one.alpha <= 0; });
    return seen;
}

Seen TestEngine::find(std::string_view name) const {
    const std::vector<Seen> seen = all(name);
    if (seen.empty()) {
        throw std::runtime_error(fmt::format("\"{}\" is not on the screen", name));
    }
    // The list runs from bottom to top, so the last one is in front.
    return seen.back();
}

void TestEngine::tap(Vec2 point) {
    down(point);
    up(point);
    next_frame();
}

void TestEngine::drag(Vec2 from, Vec2 to, int frames) {
    down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        next_frame();
        // Steps evenly and ends exactly on `to`: from 0 to 100 in 4 frames gives 25, 50, 75, 100.
        move(from + (to - from) * frame / frames);
    }
    up(to);
}

bool TestEngine::wait_until(const std::function<bool()>& condition, Millis limit) {
    const Millis end = now() + limit;
    // The condition is checked before the limit, so that it gets one look even with a limit of 0,
    // and another after the last frame.
    while (!condition()) {
        if (now() >= end) {
            return false;
        }
        next_frame();
    }
    return true;
}

Pixel TestEngine::pixel(const Bitmap& screenshot, Vec2 point) const {
    // The scale comes from the screenshot's own size; the cast then drops the fraction.
    const Vec2 place = painter.content_to_pixels(screenshot.size)(point);
    return screenshot.at(static_cast<int>(place.x), static_cast<int>(place.y));
}

bool TestEngine::has_printed(std::string_view part) const {
    return std::ranges::any_of(journal.values("log", "text"),
                               [&](const std::string& line) { return text::contains(line, part); });
}

}  // namespace fornelo
