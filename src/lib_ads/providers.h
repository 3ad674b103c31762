#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/logger.h"
#include "lib_ads/ad_record.h"
#include "lib_ads/network_adapter.h"

namespace fornelo {

/// The adapter of a provider key, or null. It outlives the library.
using AdapterSource = std::function<NetworkAdapter*(const std::string& provider)>;

/// The providers of the record in use, with their adapters.
class Providers {
public:
    using Operation = NetworkAdapter::Operation;

    Providers(Timers& timers, const Logger& log, AdapterSource source)
        : timers_(timers), log_(log), source_(std::move(source)) {}

    /// Loads the adapters of these providers in place of the ones before. None is ready yet.
    void load(const std::vector<ParsedRecord::Provider>& providers);

    /// Starts the adapters a second apart, and gives the delay of the last start.
    Millis init_providers();
    void cancel_starts() { starts_.reset(); }

    bool is_provider_ready(const std::string& provider) const;

    /// The provider's adapter when it is loaded and has the operation, else null.
    NetworkAdapter* able_to(const std::string& provider, Operation operation) const;

    void forward(const SystemEvent& event) const;

private:
    struct Entry {
        std::string provider;
        NetworkAdapter* lib;
        InitParams init_params;
        bool initialized = false;
    };

    const Entry* find(const std::string& provider) const;
    void start(std::size_t index);

    Timers& timers_;
    const Logger& log_;
    AdapterSource source_;
    std::vector<Entry> providers_data_;
    std::optional<Owner> starts_;
};

}  // namespace fornelo
