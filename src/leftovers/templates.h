#pragma once

#include "data/prelude.h"
#include "engine/scene/templates.h"

namespace pelmora {

/// Screens that nothing in the game opens.
void AddLeftoverTemplates(Templates& screens);

}  // namespace pelmora
