/*
 * Answers for both consent dialogs from scripted fields: each `init` reports the call, waits for
 * `init_time` and then tells the listener the result. Apart from `init_time`, the fields are read
 * when the answer falls due, so changes made during the wait count.
 */
#include "native/stand_in/consent_stand_ins.h"

namespace fornelo {

void GoogleUmpStandIn::set_debug_mode(bool debug) {
    report("set_debug_mode", debug);
}

void GoogleUmpStandIn::init(const Owner& owner, ConsentListener listener) {
    report("init");
    const auto answer = [this, listener = std::move(listener)] {
        listener({.result = init_result,
                  .consent_status = consent_status,
                  .can_request_ads = ads_allowed});
    };
    answer_later(owner, answer, init_time);
}

void SfbxStandIn::set_debug_mode(bool debug) {
    report("set_debug_mode", debug);
}

void SfbxStandIn::init(const Owner& owner, const Options& options, ConsentListener listener) {
    report("init", Json{{"app_key", options.app_key}, {"fullscreen", options.fullscreen}});
    const auto answer = [this, listener = std::move(listener)] {
        if (subject_to_gdpr) {
            // Dispatched before the result, so the notice is announced ahead of the answer.
            runtime().events.dispatch(CmpEvent{.action = "present_notice"});
        }
        listener({.result = init_result});
    };
    answer_later(owner, answer, init_time);
}

}  // namespace fornelo
