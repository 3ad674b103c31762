#pragma once

#include <gmock/gmock.h>

#include "frame/frame_modules.h"
#include "lib_ads/house_ads/lib_ads_mivora.h"
#include "support/server/stand_in_server.h"
#include "support/test_engine.h"
#include "support/test_frame.h"

namespace fornelo {

/// The house-ads provider on an empty stage, with all that it needs and no ad library.
class HouseAdsRig : public TestEngine {
public:
    static constexpr auto install_id = "6f1c0a52-93b4-4d7e-8a10-5be2c7d94f03";

    explicit HouseAdsRig(const TestOptions& options)
        : TestEngine(options),
          modules(engine, stand_ins.extensions(),
                  {.target = options.target, .debug = options.debug, .overlay = options.config}) {
        lib_ads_utils.ADID = install_id;
        supply_house_ads(adapters, frame, lib_ads_utils, engine.stage, parental_gate);
        provider = adapters.get_as<LibAdsMivora>("mivora");
        engine.keys.listen(*this, [this](const KeyEvent& key) {
            frame.overlays.deliver(key);
            return true;
        });
    }

    /// Starts the provider if need be, and waits for the answer to a load and for its ping.
    AdReport load(const Hook& hook = {.pid = "42"}) {
        provider->init({});
        reports.clear();
        provider->load_interstitial(hook);
        EXPECT_TRUE(wait_until([this] { return !reports.empty(); }));
        next_frame();
        return reports.at(0);
    }

    void show() {
        reports.clear();
        provider->show_interstitial({});
        next_frame();
    }

    /// Runs frames until every picture of the ad has come, and one more.
    void settle_pictures() {
        EXPECT_TRUE(wait_until([this] { return engine.pictures.pending() == 0; }));
        next_frame();
    }

    std::vector<AdAction> actions() const {
        std::vector<AdAction> result;
        std::ranges::transform(reports, std::back_inserter(result), &AdReport::action);
        return result;
    }

    FrameModules modules;
    Frame& frame = modules.frame();
    LibAdsUtils lib_ads_utils{frame};
    ParentalGate parental_gate{frame, engine.stage};
    AdapterRegistry adapters;
    LibAdsMivora* provider = nullptr;
    EventLog<InterstitialEvent> reports{engine.events};
};

}  // namespace fornelo
