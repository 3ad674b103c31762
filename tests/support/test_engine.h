#pragma once

#include "host/devices.h"
#include "support/driver/rig.h"

namespace fornelo {

struct TestOptions {
    std::string target = "play";
    bool debug = false;
    DeviceInfo device = simulator_device();
    Json config;  ///< As by --config; StandInServer::config() points the game at a server.
    PixelSize screen{720, 1280};
    Insets insets;
    std::filesystem::path data;  ///< Name one to keep files between two apps; else it is fresh.
    const ImageCodec* codec = nullptr;  ///< In place of the host's own.
};

/// A base class, so that the folder is made before the rig.
struct FreshDocuments {
    TemporaryDirectory fresh_documents;
};

/// An engine with an empty stage, and a finger and eyes for it. An error or a missing asset fails
/// the test. Things on the screen go by an image's file or a text's text.
class TestEngine : private FreshDocuments, public Rig, public Owner {
public:
    explicit TestEngine(const TestOptions& options = {});

    /// What shows under that name with an alpha above 0, bottom first.
    std::vector<Seen> all(std::string_view name) const;
    bool shows(std::string_view name) const { return !all(name).empty(); }

    /// The topmost of them. Throws when there is none.
    Seen find(std::string_view name) const;

    /// Down and up, and then one frame.
    void tap(Vec2 point);
    void tap(std::string_view name) { tap(find(name).centre()); }

    /// Down, a move in each of so many frames, and up.
    void drag(Vec2 from, Vec2 to, int frames = 4);

    /// The key that goes back on this device.
    void back() { key(std::string(engine.device.info().back_key())); }

    /// Runs frames until the condition holds; false when it does not within the limit.
    bool wait_until(const std::function<bool()>& condition, Millis limit = 30'000);

    /// The pixel of a screenshot at a point in content units.
    Pixel pixel(const Bitmap& screenshot, Vec2 point) const;

    const std::string& scene() const { return engine.scenes.current_name(); }
    bool has_printed(std::string_view part) const;

    /// Cancel it in a test that expects an error.
    Task fail_on_error;
};

}  // namespace fornelo
