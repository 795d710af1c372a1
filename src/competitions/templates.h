/*
 * Declares the call that registers the competition screens' templates.
 */
#pragma once

#include "data/prelude.h"
#include "engine/scene/templates.h"

namespace pelmora {

void AddCompetitionTemplates(Templates& screens);

}  // namespace pelmora
