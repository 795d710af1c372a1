/*
 * Declares the call that adds the daily screens to a Templates list.
 */
#pragma once

#include "data/prelude.h"
#include "engine/scene/templates.h"

namespace pelmora {

void AddDailyCompetitionTemplates(Templates& screens);

}  // namespace pelmora
