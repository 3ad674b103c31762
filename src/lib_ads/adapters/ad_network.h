#pragma once

#include "lib_ads/adapters/status_table.h"
#include "lib_ads/network_adapter.h"

namespace fornelo {

/// One of a hook's ids.
using HookId = std::optional<std::string> Hook::*;
inline constexpr HookId pid = &Hook::pid;
inline constexpr HookId sid = &Hook::sid;
inline constexpr HookId tid = &Hook::tid;

/// How one operation of the contract reaches the plugin.
struct PluginCall {
    std::string operation;
    std::vector<HookId> ids;  ///< Its first arguments. A hook that lacks one is passed over.
    std::string only_if;      ///< A query, asked with the same ids, that must answer true.
    std::string refusal;      ///< The debug line for an ad that is not ready; "{}" is its `pid`.
    std::vector<HookId> optional_ids;
};

/// All of an ad network that can be said as data.
struct AdNetwork {
    std::string provider;
    std::string event;  ///< The name of its plugin's events.
    bool android_only = false;
    bool in_every_build = false;  ///< Its plugin is asked for whatever the build and the target.
    std::string debug_call = "SetDebugMode";  ///< Empty when the adapter makes that call itself.

    /// The command function of the Windows host that serves in place of the plugin.
    std::string command;

    /// Its operations besides `init`. A rewarded video is always shown only when it is ready.
    /// An operation without a call is one that the adapter carries out itself.
    std::map<NetworkAdapter::Operation, PluginCall> calls;

    /// Rewarded readiness is remembered from the events, not asked of the plugin.
    bool caches_readiness = false;

    /// A rewarded show is logged even when there is nothing to show.
    bool logs_refused_video = true;

    std::string video_kind = "video";  ///< What its skippable video is logged as.

    StatusTable statuses;
    bool passes_info = true;  ///< Of an interstitial that was not filled.
    bool checks_provider = true;
};

}  // namespace fornelo
