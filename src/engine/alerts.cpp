/*
 * Keeps alerts in a queue whose front is the open one, and signals changed only when that front
 * changes.
 */
#include "engine/alerts.h"

namespace fornelo {

void Alerts::show(const Owner& owner, Alert alert) {
    queue_.push_back({owner.lifetime(), std::move(alert)});
    if (queue_.size() == 1) {
        changed.emit();
    }
}

const Alert* Alerts::current() const {
    return queue_.empty() ? nullptr : &queue_.front().alert;
}

void Alerts::answer(int index) {
    if (queue_.empty()) {
        return;
    }
    // The entry leaves the queue before its listener runs, so a listener that shows another alert
    // queues it behind those still waiting and current() no longer returns the answered one.
    const Entry entry = std::move(queue_.front());
    queue_.pop_front();
    changed.emit();
    if (entry.owner.alive() && entry.alert.on_close) {
        errors_.guard("alert listener", [&] { entry.alert.on_close(index); });
    }
    closed.emit();
}

}  // namespace fornelo
