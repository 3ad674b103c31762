/*
 * Keeps one entry for each provider of a record and starts the adapters by timers. A timer holds
 * only an index into the list, so load() cancels the pending starts before it replaces the
 * entries. Lookups go by provider key and take the first match.
 */
#include "lib_ads/providers.h"

#include <algorithm>

namespace fornelo {

void Providers::load(const std::vector<ParsedRecord::Provider>& providers) {
    cancel_starts();
    providers_data_.clear();
    for (const auto& [provider, init_params] : providers) {
        providers_data_.push_back({provider, source_(provider), init_params});
    }
}

Millis Providers::init_providers() {
    constexpr Millis spacing = 1000;

    starts_.emplace();
    int count = 0;
    for (std::size_t index = 0; index < providers_data_.size(); ++index) {
        const Entry& entry = providers_data_[index];
        if (entry.initialized) {
            log_("provider already initialized: {}", entry.provider);
        } else if (able_to(entry.provider, Operation::init)) {
            // count grows only for adapters that get a start, so three of them start at 0, 1000
            // and 2000, and 2000 is returned.
            timers_.after(*starts_, spacing * count++, [this, index] { start(index); });
        } else {
            log_("provider initialization failed: {}", entry.provider);
        }
    }
    return spacing * std::max(count - 1, 0);
}

void Providers::start(std::size_t index) {
    // init may lead to a new load() inside the call. The copied entry survives that, and the
    // lifetime tells that the index no longer belongs to this list.
    const Lifetime same_record = starts_->lifetime();
    const Entry entry = providers_data_[index];
    entry.lib->init(entry.init_params);
    if (same_record.alive()) {
        providers_data_[index].initialized = true;
    }
}

bool Providers::is_provider_ready(const std::string& provider) const {
    const Entry* entry = find(provider);
    return entry && entry->initialized;
}

NetworkAdapter* Providers::able_to(const std::string& provider, Operation operation) const {
    const Entry* entry = find(provider);
    return entry && entry->lib && entry->lib->has(operation) ? entry->lib : nullptr;
}

void Providers::forward(const SystemEvent& event) const {
    // The loop walks a copy, since a handler may replace the list meanwhile.
    for (const Entry& entry : std::vector(providers_data_)) {
        if (entry.lib) {
            entry.lib->onSystemEvent(event);
        }
    }
}

const Providers::Entry* Providers::find(const std::string& provider) const {
    const auto found = std::ranges::find(providers_data_, provider, &Entry::provider);
    return found == providers_data_.end() ? nullptr : &*found;
}

}  // namespace fornelo
