#pragma once

#include "devtools/panels/adapter_rows.h"

namespace fornelo {

using NetworkPanel = Column (*)(const AdapterRows& rows);

/// Each network's panel by provider key.
const std::map<std::string, NetworkPanel>& network_panels();

// Those with many banner buttons
Column admob_panel(const AdapterRows& rows);
Column huawei_panel(const AdapterRows& rows);
Column ironsource_panel(const AdapterRows& rows);
Column mintegral_panel(const AdapterRows& rows);

// Those with switches
Column chartboost_panel(const AdapterRows& rows);
Column superawesome_panel(const AdapterRows& rows);
Column unityads_panel(const AdapterRows& rows);
Column vungle_panel(const AdapterRows& rows);

}  // namespace fornelo
