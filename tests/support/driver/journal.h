#pragma once

#include <string>
#include <vector>

#include "engine/io/json.h"
#include "engine/runtime.h"
#include "native/stand_in/stand_ins.h"

namespace fornelo {

/// A record of all that the app does to the world. It is also the app's device.
class Journal : public Device, private Owner {
public:
    /// `now` is the time since launch; it outlives the journal.
    Journal(DeviceInfo info, const Millis& now) : info_(std::move(info)), now_(now) {}

    void watch(Runtime& runtime, StandIns& stand_ins);

    /// One field of every entry of a kind: `values("sound", "file")`.
    std::vector<std::string> values(std::string_view kind, std::string_view field) const;

    /// The calls into one extension, each as `LogEvent("name",{"a":1})`.
    std::vector<std::string> calls_to(std::string_view extension) const;

    const DeviceInfo& info() const override { return info_; }
    void print(std::string_view line) override { add("log", {{"text", line}}); }
    void open_url(const std::string& url) override { add("url", {{"url", url}}); }
    void request_exit() override { add("exit", Json::object()); }
    void hide_status_bar() override {}
    void set_system_ui_visibility(std::string_view mode) override;

    /// Each has `t`, `kind` and the fields of its kind. Clear it to start afresh.
    std::vector<Json> entries;

    /// Told the text of every entry of the kind "error".
    Signal<const std::string&> error;

private:
    void add(std::string_view kind, Json fields);
    void add_error(const std::string& text);
    void add_call(const NativeCall& call);

    DeviceInfo info_;
    const Millis& now_;
};

}  // namespace fornelo
