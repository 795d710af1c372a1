#pragma once

#include "ui/ui_data.h"

namespace pelmora {

/// These open only in the match scene.
void AddMatchScreenTemplates(Templates& screens);

}  // namespace pelmora
