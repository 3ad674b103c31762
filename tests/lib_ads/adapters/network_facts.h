#pragma once

#include <map>
#include <string>
#include <vector>

namespace fornelo {

/// What one operation does on the bench with an ad loaded.
struct OperationFacts {
    std::string trace;
    std::string needs;  ///< The initials of the ids without which it does nothing.
};

/// What a network's plugin expects of its adapter, in the notation of `AdapterBench::take`.
struct NetworkFacts {
    std::string provider;
    std::string event;
    std::string on_ios = "plugin";  ///< What is loaded there.
    std::string on_load = "SetDebugMode(true)";

    std::string init;
    std::string init_needs;      ///< The initials of the ids without which the SDK is not started.
    bool waits_for_ids = false;  ///< An `init` without them does not count.
    bool logs_bare_init = true;  ///< It logs "init" even without them.

    /// It has no other operations. A readiness without a trace is remembered from the events.
    std::map<std::string, OperationFacts> operations;
    std::string video_kind = "video";

    /// The status words that it knows, by type. It ignores all others.
    std::map<std::string, std::string> words;
    bool passes_info = true;
};

const std::vector<NetworkFacts>& all_network_facts();

}  // namespace fornelo
