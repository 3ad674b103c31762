#pragma once

#include <string>
#include <utility>

#include "engine/io/json.h"
#include "engine/runtime.h"

namespace fornelo {

/// A call that the app made into an extension.
struct NativeCall {
    std::string extension;
    std::string call;
    Json args;  ///< A list.
};

using NativeCalls = Signal<const NativeCall&>;

/// What the stand-ins have in common: they report their calls, and answer in a later frame.
class StandIn : public Owner {
public:
    StandIn(Runtime& runtime, NativeCalls& calls, std::string extension)
        : runtime_(runtime), calls_(calls), extension_(std::move(extension)) {}

protected:
    /// Reports end up in logs: leave secrets out of the arguments.
    template <class... Args>
    void report(std::string call, const Args&... args) const {
        Json list = Json::array();
        (list.push_back(Json(args)), ...);
        report_list(std::move(call), std::move(list));
    }
    void report_list(std::string call, Json args) const {
        calls_.emit({extension_, std::move(call), std::move(args)});
    }

    /// Runs `answer` after the delay, unless the caller or this stand-in has ended by then.
    Task answer_later(const Owner& caller, Callback answer, Millis delay = 0);

    Runtime& runtime() const { return runtime_; }

private:
    Runtime& runtime_;
    NativeCalls& calls_;
    std::string extension_;
};

}  // namespace fornelo
