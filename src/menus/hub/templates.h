#pragma once

#include "data/prelude.h"
#include "engine/scene/templates.h"

namespace pelmora {

/// The hub, the tab bar and the pre-match screen.
void AddHubTemplates(Templates& screens);

}  // namespace pelmora
