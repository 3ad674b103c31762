/*
 * Holds a factory for each provider key and builds the adapter at the first get; later calls
 * return the same object.
 */
#include "lib_ads/adapter_registry.h"

namespace fornelo {

void AdapterRegistry::supply(const std::string& key, Factory factory) {
    // Supplying a key again replaces its factory, but an adapter already made stays.
    entries_[key].factory = std::move(factory);
}

std::vector<std::string> AdapterRegistry::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries_) {
        keys.push_back(key);
    }
    return keys;
}

NetworkAdapter* AdapterRegistry::get(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.adapter) {
        entry.adapter = entry.factory();
    }
    return entry.adapter.get();
}

}  // namespace fornelo
