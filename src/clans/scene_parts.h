#pragma once

#include "data/prelude.h"
#include "engine/scene/object.h"

namespace pelmora {

/// The clan store and the clients of the clan scripts, for the menus.
void AddClanServices(Object& scene);
/// Sends a clan match's points to its fight. The scene must have its match already.
void AddClanMatchReport(Object& scene);

}  // namespace pelmora
