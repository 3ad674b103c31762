#include "toolkit/parental_gate.h"

#include "engine/engine.h"

namespace fornelo {
namespace {

Callback while_alive(const Owner& owner, Callback callback) {
    return [lifetime = owner.lifetime(), callback = std::move(callback)] {
        if (lifetime.alive() && callback) {
            callback();
        }
    };
}

}  // namespace

ParentalGate::ParentalGate(const Frame& frame, Group& stage)
    : frame_(frame),
      stage_(stage),
      parental_gate_on_(frame.mivora_settings.parental_gate.is_true()) {
    // Not the gate's own generators but the ones that the whole game draws from: every draw after
    // this, of a sum, a fire or a particle, follows from this seed until the puzzle's shuffle seeds
    // the shared one again.
    frame.runtime.random.seed(frame.runtime.clock.now());
    stage.engine().particles.random.seed(frame.runtime.clock.now());
}

void ParentalGate::show_dialog(const Owner& caller, GateOptions options) {
    const GateOptions bound{while_alive(caller, std::move(options.success_callback)),
                            while_alive(caller, std::move(options.fail_callback))};
    if (!parental_gate_on_) {
        bound.success_callback();
    } else if (!open_gate_) {
        open_gate_ = stage_.add<GateDialog>(frame_, bound);
    }
}

void ParentalGate::offer_privacy_policy(std::optional<std::string> url) {
    constexpr int yes = 2;
    const std::string page =
        url.value_or("https://" + frame_.mivora_settings.web_site_host + "/privacy-policy.shtml");
    const Alert question{.title = "Confirm",
                         .message = "Would you like to visit our Privacy Policy webpage?",
                         .buttons = {"No", "Yes"},
                         .on_close = [this, page](int index) {
                             if (index == yes) {
                                 frame_.runtime.device.open_url(page);
                             }
                         }};
    show_dialog(*this, {.success_callback = [this, question] {
        frame_.runtime.alerts.show(*this, question);
    }});
}

}  // namespace fornelo
