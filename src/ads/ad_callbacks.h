#pragma once

#include "data/prelude.h"
#include "engine/device/ad_network.h"
#include "engine/scene/callback.h"

namespace pelmora {

// The network may answer after the scene that asked is gone, so every reaction is a Callback.

/// Logs the outcome of a request, then reacts to it.
AdRequestCallbacks LoggedRequest(Callback<const std::string&> onResponse, Callback<> onError = {});

/// Logs each step of a showing. `onOver` follows its close or its failure.
AdShowCallbacks LoggedShow(Callback<> onOver = {});

/// Every ad but the rewarded videos needs a connection, and a player who has not had the ads switched off.
bool AdsAreAvailable();

}  // namespace pelmora
