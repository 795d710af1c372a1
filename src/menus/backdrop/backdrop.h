#pragma once

#include <array>

#include "menus/backdrop/squad_customize.h"

namespace pelmora {

/// Adds the menu's camera, stadium and two squad previews, and returns those for UISystem::m_SquadSettings. Call it
/// before adding the screen manager, whose first screen may already dress them.
std::array<Handle<SquadCustomize>, 2> AddMenuBackdrop(Object& scene);

}  // namespace pelmora
