#include "support/driver/journal.h"

namespace fornelo {

void Journal::watch(Runtime& runtime, StandIns& stand_ins) {
    runtime.audio.started.listen(*this, [this](const std::string& file, int channel) {
        add("sound", {{"file", file}, {"channel", channel}});
    });
    runtime.network.requested.listen(*this, [this](const std::string& url) {
        add("http", {{"url", url}});
    });
    runtime.events.dispatched.listen(*this, [this](std::string_view name) {
        add("event", {{"name", name}});
    });
    runtime.errors.caught.listen(*this, [this](const UnhandledError& caught) {
        // The entry holds the message and the place, parted by a space.
        add_error(caught.message + " " + caught.place);
    });
    runtime.errors.missing_asset.listen(
        *this, [this](const std::string& name) { add_error("missing " + name); });
    stand_ins.called.listen(*this, [this](const NativeCall& call) { add_call(call); });
}

std::vector<std::string> Journal::values(std::string_view kind, std::string_view field) const {
    std::vector<std::string> values;
    for (const Json& entry : entries) {
        if (json::to_text(entry["kind"]) == kind) {
            values.push_back(json::to_text(json::member(entry, field)));
        }
    }
    return values;
}

std::vector<std::string> Journal::calls_to(std::string_view extension) const {
    std::vector<std::string> calls;
    for (const Json& entry : entries) {
        // add_call writes the extension together with the call and its arguments, so these two are
        // read after the extension has matched.
        if (json::to_text(json::member(entry, "extension")) == extension) {
            const std::string list = json::dump(entry["args"]);
            // Drops the brackets of the dumped array: a call LogEvent with ["name",{"a":1}]
            // becomes LogEvent("name",{"a":1}).
            calls.push_back(fmt::format("{}({})", json::to_text(entry["call"]),
                                        list.substr(1, list.size() - 2)));
        }
    }
    return calls;
}

void Journal::set_system_ui_visibility(std::string_view mode) {
    add_call({"system", "setAndroidSystemUiVisibility", Json::array({mode})});
}

void Journal::add(std::string_view kind, Json fields) {
    // now_ refers to the rig's time, so this is the moment of the entry, in whole milliseconds:
    // 16.67 becomes 17.
    fields["t"] = std::llround(now_);
    fields["kind"] = kind;
    entries.push_back(std::move(fields));
}

void Journal::add_error(const std::string& text) {
    add("error", {{"text", text}});
    // Comes after the entry is stored, so a listener already finds it in entries.
    error.emit(text);
}

void Journal::add_call(const NativeCall& call) {
    add("native", {{"extension", call.extension}, {"call", call.call}, {"args", call.args}});
}

}  // namespace fornelo
