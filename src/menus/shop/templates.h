#pragma once

#include "engine/scene/templates.h"

namespace pelmora {

/// The shop and the other screens that sell things: squad, stadium and inventory.
void AddShopTemplates(engine::Templates& screens);

}  // namespace pelmora
