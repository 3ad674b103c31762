/*
 * Accumulates running time in a saved table. `start` loads the record once and listens for system
 * events; `mark` then adds the time since the previous mark and saves, both on those events and on
 * each query.
 */
#include "services/lib_active_time.h"

namespace fornelo {
namespace {

constexpr std::string_view active_time_file = "active_time.json";

}  // namespace

LibActiveTime::LibActiveTime(const Frame& frame) : frame_(frame) {
    frame_.utils.get_active_time = [this](TimeUnit unit) { return get_active_time(unit); };
}

LibActiveTime::~LibActiveTime() {
    // The lent function captures `this`, so it must not outlive the object.
    frame_.utils.get_active_time = nullptr;
}

void LibActiveTime::start(bool listen) {
    lifecycle_listener_.cancel();
    if (!listen) {
        return;
    }
    if (!record_) {
        load();
    }
    lifecycle_listener_ =
        frame_.runtime.events.listen<SystemEvent>(*this, [this](const SystemEvent& event) {
            if (event.type != SystemEvent::Type::applicationResume) {
                mark();
            }
        });
}

std::int64_t LibActiveTime::get_active_time(TimeUnit unit) {
    // Indexed by `TimeUnit`, so the order must match its enumerators. The division drops
    // fractions: 90,500 ms is 1 minute.
    constexpr std::int64_t millis_per_unit[] = {1, 1000, 60'000};
    if (!record_) {
        return 0;
    }
    mark();
    return record_->total / millis_per_unit[static_cast<int>(unit)];
}

void LibActiveTime::load() {
    // The stored `session` is ignored, because it counts on the clock of the run that saved it;
    // the new record starts at 0.
    const Json stored = frame_.utils.tables.loadTable(active_time_file);
    const auto total = json::to_whole<std::int64_t>(json::member(stored, "total"));
    record_ = Record{.total = std::max<std::int64_t>(total.value_or(0), 0)};
}

void LibActiveTime::mark() {
    const auto now = static_cast<std::int64_t>(frame_.runtime.timeline.now());
    // Needs a loaded record. With total 5000 and session 0, a mark at 2000 gives 7000, and one at
    // 3000 adds only 1000, giving 8000.
    record_->total += now - record_->session;
    record_->session = now;
    const Json table{{"total", record_->total}, {"session", record_->session}};
    frame_.utils.tables.saveTable(table, active_time_file);
    log_.print_r(table);
}

}  // namespace fornelo
