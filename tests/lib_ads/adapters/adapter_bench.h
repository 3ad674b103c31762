#pragma once

#include "lib_ads/adapters/lib_mivora_win.h"
#include "lib_ads/adapters/networks.h"
#include "services/lib_cmp.h"
#include "services/lib_singular.h"
#include "support/test_engine.h"
#include "support/test_frame.h"

namespace fornelo {

struct BenchOptions {
    std::string target = "play";
    Json config = Json::object();
    bool debug = true;
    std::optional<DeviceInfo> device;  ///< By default the target's own.
    bool on_stand_ins = false;         ///< In place of the bench's own plugin, which never reports.
    bool as_windows_host = false;      ///< The plugin also takes the place of the Windows shim.
    PixelSize screen{320, 480};
    Insets insets;
};

/// One network's adapter without the library, over a plugin that writes down its calls.
/// The user has consented and is outside the EU; the consent layer says the opposite of both.
class AdapterBench : public TestEngine, private AdPlugins, private AdPlugin {
public:
    explicit AdapterBench(const std::string& provider, const BenchOptions& options = {});

    /// Every id is its own initial.
    static Hook hook() { return {.pid = "P", .sid = "S", .tid = "T"}; }
    static InitParams ids();

    /// Calls `init` with all ids, and forgets what came of it.
    PluginAdapter& start();

    /// Reports as the plugin would.
    void post(const PluginEvent& event);

    /// The plugin calls and library events since the last look, without quotation marks:
    /// "load_video(S,T) <video_event preload true>".
    std::string take();

    /// The actions logged since the last look. Only a debug build shows them.
    std::string take_actions();

    bool ready = true;  ///< The plugin's answer to every call.
    std::set<std::string, std::less<>> lacks;
    bool linked = true;  ///< Whether there is a plugin to load.
    std::string loaded;  ///< "plugin", "mediation plugin" or "ios module", once it is asked for.

    FrameModules modules;
    Frame& frame = modules.frame();
    LibAdsUtils utils{frame};

    PluginAdapter& adapter();

private:
    Extensions extensions(const BenchOptions& options);
    template <class Event>
    void watch();

    AdPlugin* load(const std::string& provider, bool mediation) override;
    AdPlugin* ios_module() override;
    bool has(std::string_view operation) const override { return !lacks.contains(operation); }
    Json call(std::string_view operation, const Json& args) override;

    const std::string provider_;
    LibCmp lib_cmp_{frame};
    LibSingular lib_singular_{frame};
    LibMivoraWin lib_mivora_win_{engine.events};
    AdapterRegistry adapters_;
    std::vector<std::string> trace_;
};

}  // namespace fornelo
