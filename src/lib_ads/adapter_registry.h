#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lib_ads/network_adapter.h"

namespace fornelo {

/// The adapters by provider key. Each is made on first need and lives as long as the registry.
class AdapterRegistry {
public:
    using Factory = std::function<std::unique_ptr<NetworkAdapter>()>;

    /// Says how the adapter of a key is made.
    void supply(const std::string& key, Factory factory);

    /// The supplied keys, in order.
    std::vector<std::string> keys() const;

    /// Null when nobody has supplied the key.
    NetworkAdapter* get(const std::string& key);

    /// The adapter as its own class, for the developer panels. Null when it is of another class.
    template <class Adapter>
    Adapter* get_as(const std::string& key) {
        return dynamic_cast<Adapter*>(get(key));
    }

private:
    struct Entry {
        Factory factory;
        std::unique_ptr<NetworkAdapter> adapter;
    };

    std::map<std::string, Entry> entries_;
};

}  // namespace fornelo
