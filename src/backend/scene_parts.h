#pragma once

#include "data/prelude.h"
#include "engine/scene/object.h"

namespace pelmora {

/// Every scene needs it, because the account step may still be running when any of them begins.
void AddPlayerStore(Object& scene);
/// Rebuilds the texts of the scene's player store.
void UpdateStoreJsons();

/// The three checks, which start at once, and the clients of the two player boards.
void AddWebScriptClients(Object& scene);

}  // namespace pelmora
